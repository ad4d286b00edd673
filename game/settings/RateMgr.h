#pragma once
// RateMgr: the star rating. It counts the time of this run while the store
// page was never opened and opens the rating window GoodWindow:
//
//   ShowRateWnd (1)      opens GoodWindow -> 1
//   ShowRateWnd (other)  opens it only after more than 6 minutes of play in
//                        this run, and only while the store page was never
//                        opened -> 1
//   RateOpenStore        the game's store page (the bridge's JumpAppStore);
//                        remembers it ("_OpenedStore" = 1, buffered) -> 1
//   QueryRated           -> BoolResult: the store page was opened
//
// Its in-memory mark changes only with RateOpenStore: a rating below five
// stars (GoodWindow writes "_OpenedStore" straight to the store) keeps the
// window possible in this run, and keeps it shut from the next start on.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"

#include <memory>

class GoodWindow;

class RateMgr final : public MessageModule, public IModule, public ITickable {
public:
    static constexpr const char* OpenedStoreKey = "_OpenedStore";
    static constexpr int PlayTimeBeforeAskingMs = 360000;

    RateMgr();
    ~RateMgr() override;

    void Init() override;
    void Release() override { ClearHandlers(); }
    bool Tick(int ms) override;

    // This run's play time, counted until it passes the 6 minutes.
    int PlayTimeMs() const { return m_playTimeMs; }
    bool StoreOpened() const { return m_storeOpened; }
    GoodWindow* Window() const { return m_window.get(); }

private:
    void ShowRateWnd(int always);
    void OpenStore();

    std::unique_ptr<GoodWindow> m_window;
    int m_playTimeMs = 0;
    bool m_storeOpened = false;
};
