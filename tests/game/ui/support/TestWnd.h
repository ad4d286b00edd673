/*
 * A window under test records its lifecycle, coin and language hooks as text lines in a vector
 * that the test owns, so several windows can share one journal and their order can be compared.
 * The opening, showing, closing and coin hooks note themselves first and then run BaseWnd's own
 * code, so the entry comes before whatever the base does next. Ticks are counted instead of noted,
 * and small getters expose state the base keeps.
 */
#pragma once
// TestWnd: a window of a test package that writes its hooks into a journal
// ("<name>.OnOpen", "<name>.Opened", ...), so tests can check their order.

#include "game/ui/BaseWnd.h"

#include <string>
#include <vector>

namespace uirun {

class TestWnd : public BaseWnd {
public:
    // The journal is borrowed and must outlive the window; with nullptr the hooks run without
    // recording.
    TestWnd(std::string package, std::string component, std::vector<std::string>* journal = nullptr,
            std::uint8_t banner = BannerBottom)
        : m_package(std::move(package)), m_component(std::move(component)), m_journal(journal), m_banner(banner)
    {
    }

    std::string _PkgName() const override { return m_package; }
    std::string _WndName() const override { return m_component; }
    std::uint8_t _CanShowAdsBanner() const override { return m_banner; }
    bool CloseOnBlank() override { return closeOnBlank; }

    bool OnOpen() override { Note("OnOpen"); return BaseWnd::OnOpen(); }
    bool OnShow() override { Note("OnShow"); return BaseWnd::OnShow(); }
    void Opened() override { Note("Opened"); }
    bool OnClose() override { Note("OnClose"); return BaseWnd::OnClose(); }
    void ChangeLge() override { Note("ChangeLge"); }
    void OnCoinsChanged(int coins) override
    {
        Note("Coins" + std::to_string(coins));
        BaseWnd::OnCoinsChanged(coins);
    }
    bool Tick(int) override { ++ticks; return false; }

    // What the base keeps, for the checks.
    engine::GButton* CoinButton() const { return CoinBtn; }
    engine::GLoader* CoinIconLoader() const { return CoinIcon; }
    engine::Vec2 CoinTarget() const { return CoinIconPos; }
    engine::GTextField* TitleField() const { return Title; }
    int Coins() const { return ShownCoins; }
    // Gives -1 while there is no Transition, so a test can tell that apart from a chosen index of
    // 0.
    int Chosen() const { return Transition ? Transition->Chosen : -1; }

    bool closeOnBlank = true;
    int ticks = 0;

private:
    void Note(const std::string& hook)
    {
        if (m_journal)
            m_journal->push_back(m_component + "." + hook);
    }

    std::string m_package;
    std::string m_component;
    std::vector<std::string>* m_journal;
    std::uint8_t m_banner;
};

} // namespace uirun
