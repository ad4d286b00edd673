#pragma once
// BottomBar: the five-tab navigation strip at the foot of the five top-level
// screens (0 shop, 1 challenge, 2 home, 3 special puzzles, 4 themes). It is a
// plain object built on the bar component of a screen, and lives as long as
// that component.
//
// The bar component has the controller "_Model" (five pages) and the tab
// buttons "_ShopBtn", "_ChallengeBtn", "_HomeBtn", "_PtBtn", "_ThemeBtn". The
// page a button selects is its data in the UI asset ("0" to "4").
//
// Every change of "_Model", by a tap or by SetPage:
//   current page      owner set   effect
//   NoPage            -           current = new page; send its message now
//   a page            yes         owner->CloseThen(current = latest page; send it);
//                                 owner cleared
//   a page            no          nothing (the screen is already closing)
// "latest page" is the page "_Model" showed last, read when the close ends.
// So a tab first closes the screen and then opens the chosen one; a second
// tap during the close is ignored.
//
// Messages: OpenShopWnd (0), OpenChallengeWnd (0), OpenMainWnd,
// OpenSpecialPuzzleWnd, OpenThemeWnd (0: opened from the bar).

#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <memory>

class BaseWnd;

class BottomBar {
public:
    static constexpr int HomePage = 2;
    static constexpr int NoPage = 5;
    static constexpr int PageCount = 5;

    BottomBar(engine::GComponent* bar, BaseWnd* owner);

    // Selects `page` (which runs the page change when it differs), then makes
    // it the current page. Each screen calls it from its show step.
    void SetPage(int page);
    // Writes the five tab texts in the current language.
    void ChangeLge();

    int CurrentPage() const { return m_state->currentPage; }
    BaseWnd* Owner() const { return m_state->owner; }
    engine::GComponent* Component() const;

    // Sends the open message of the screen on `page`.
    static void SendPageMessage(int page);

private:
    // Shared with a close callback that may run after a new bar replaced this one.
    struct State {
        BaseWnd* owner = nullptr;
        int currentPage = NoPage;
        int latestPage = NoPage; // the page "_Model" showed last
    };

    void BindTab(const char* name);
    void OnPageChanged(engine::Controller& model);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    engine::GObjectRef m_component;
    engine::Controller* m_model = nullptr; // belongs to the component
};
