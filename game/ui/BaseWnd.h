#pragma once
// BaseWnd: the base of every window. A window is a full-screen component
// built from a UI package; it is held by the module that opens it, rebuilt at
// every opening and destroyed at every close.
//
// Open(), on a closed window (no content):
//   new Transition; add "UI/<_PkgName>"; build <_WndName>; register with the
//   window manager; full size, opaque as IsOpaque(), centred on
//   ScreenInfo::UsableCentre; BindCoinButton(); find "_BtmPanel" and its
//   "title", BindBottomPanel(); SetupOpenTransitions(), SetupCloseTransitions();
//   "_BgIcon" -> OnBgIcon(); OnOpen().
// Then, open or not: play an open transition with Opened() as its completion,
// and Show() (visible, on top, OnShow()). Without an open transition Opened()
// therefore runs before OnShow(); with one, after it.
//
// Close(): occluder up, then the close partner of the open transition (unless
// SkipCloseTransition()), then OnClose(), which destroys the content.
// Children that are missing leave their feature out.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/ITickable.h"
#include "game/ui/IAdsStatus.h"
#include "game/ui/IWindow.h"
#include "game/ui/WndTransition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseWnd : public IWindow, public IAdsStatus, public ITickable {
public:
    using Action = std::function<void()>;

    static constexpr float CloseDelaySeconds = 0.2f;
    static constexpr float OccluderSize = 10000.0f;
    static constexpr float CoinPulseScale = 1.8f;
    static constexpr float CoinPulseSeconds = 0.1f;
    // Gains up to this size pulse the coin icon; larger ones arrive with a coin flight.
    static constexpr int CoinPulseMaxGain = 9;

    BaseWnd();
    ~BaseWnd() override;
    BaseWnd(const BaseWnd&) = delete;
    BaseWnd& operator=(const BaseWnd&) = delete;

    // --- Hooks, in slot order ---
    virtual bool SkipCloseTransition();
    virtual bool IsOpaque();
    std::string _PkgName() const override = 0;
    std::string _WndName() const override = 0;
    virtual bool CloseOnBlank();
    std::uint8_t _CanShowAdsBanner() const override;
    void Close() override;
    virtual void CloseThen(Action action);
    virtual bool OnClose();
    virtual bool OnHide();
    bool Tick(int ms) override;
    void OnCoinsChanged(int coins) override;
    virtual void Opened();
    virtual void SetupOpenTransitions();
    virtual void SetupCloseTransitions();
    virtual void BindBottomPanel();
    virtual void OnBlankClick();
    virtual void OnCloseClick(engine::EventContext* event);
    virtual void BindCoinButton();
    virtual bool OnShow();
    virtual bool OnOpen();
    virtual void OnBgIcon();
    void ChangeLge() override;
    // By default the back key does what the close button or a tap outside
    // does; a window with neither ignores it, as does one that takes no
    // touches at the moment (closing, or claiming a reward).
    bool OnBackKey() override;

    // --- The rest ---
    bool IsOpen() const final;
    engine::GComponent* GetContent() const final;
    void Open() final;
    void Show();
    void Hide() final;
    void EnsureOccluder();
    void BlockInput();
    void UnblockInput();
    bool AcceptsInput();
    // No occluder holds back its touches (unlike AcceptsInput, it makes none).
    bool TakesTouches() const;
    void SetTitle(std::string_view key);
    void SetTitleFormat(std::string_view key, const std::vector<std::string>& args);
    // Sends OpenShopWnd.
    void OnCoinButtonClick();

    // A descendant of the content by name (nearest first), or null.
    engine::GObject* FindChild(std::string_view name) const;
    template <typename T>
    T* FindChildAs(std::string_view name) const { return dynamic_cast<T*>(FindChild(name)); }
    engine::GComponent* Occluder() const;

protected:
    void SetContent(engine::GComponent* content);
    // Makes `button` the coin button (its label, its tap, its icon's place);
    // BindCoinButton passes the content's "_CoinBtn".
    void BindCoinButtonOf(engine::GButton* button);
    // The coin icon grows to CoinPulseScale and back, as a gain lands.
    void PulseCoinIcon();

    // Made anew at every build of the content.
    std::unique_ptr<WndTransition> Transition;
    // The children below belong to the content and are valid while IsOpen().
    engine::GButton* CoinBtn = nullptr;
    engine::GButton* CloseBtn = nullptr;
    engine::GComponent* BtmPanel = nullptr;
    engine::GTextField* Title = nullptr;
    std::uint64_t PendingClose = 0; // the delayed close while it waits, else 0
    engine::GLoader* CoinIcon = nullptr;
    // Centre of the coin icon in root UI units: where coin flights land.
    engine::Vec2 CoinIconPos;
    engine::GLoader* BgIcon = nullptr;
    int ShownCoins = 0;

private:
    bool Build();
    void ForgetChildren();

    engine::GObjectRef m_content; // owned by the window layer
    engine::GObjectRef m_occluder; // owned by the content
};
