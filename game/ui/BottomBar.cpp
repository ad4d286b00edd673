/*
 * Turns the page controller of the bar into navigation. A tab only selects a page; the
 * controller's change callback then either sends that page's open message at once or has the
 * owning screen close first. The callbacks hold the shared State and not the bar object, so a
 * close that ends after the bar is gone still knows which page to open.
 */
#include "game/ui/BottomBar.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/ui/BaseWnd.h"
#include "game/ui/LgeText.h"

#include <any>
#include <charconv>
#include <string>

namespace {

constexpr const char* ModelName = "_Model";

struct Tab {
    const char* button;
    const char* textKey;
};

// The order in which the tab texts are written.
constexpr Tab Tabs[] = {
    { "_ThemeBtn", "主题[大]" }, { "_ShopBtn", "商店[大]" },      { "_HomeBtn", "主页[大]" },
    { "_ChallengeBtn", "挑战[大]" }, { "_PtBtn", "特别[大]" },
};

// The page a tab selects, from its data in the UI asset; -1 without one.
int PageOf(const engine::GObject& tab)
{
    const auto* text = std::any_cast<std::string>(&tab.Data());
    int page = -1;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), page);
    // "3" gives 3, while "7" is out of range and gives -1. Text that does not start with a number
    // leaves page at its initial -1.
    return page >= 0 && page < BottomBar::PageCount ? page : -1;
}

} // namespace

BottomBar::BottomBar(engine::GComponent* bar, BaseWnd* owner)
{
    m_state->owner = owner;
    if (!bar)
        return;
    m_component = bar->WeakRef();
    m_model = bar->GetController(ModelName);
    if (m_model) {
        // The bar may be gone when a close it asked for ends; the state is not.
        m_model->OnChanged([state = m_state](engine::Controller& model) {
            const int page = model.SelectedIndex();
            state->latestPage = page;
            if (state->currentPage == NoPage) {
                state->currentPage = page;
                SendPageMessage(page);
            } else if (BaseWnd* closing = state->owner) {
                // Cleared before the close starts, so a further change meanwhile cannot start a
                // second one and only updates latestPage.
                state->owner = nullptr;
                closing->CloseThen([state] {
                    // Read when the close ends: if the controller went to 3 and then to 4
                    // meanwhile, page 4 is opened.
                    state->currentPage = state->latestPage;
                    SendPageMessage(state->latestPage);
                });
            }
        });
    }
    for (const Tab& tab : Tabs)
        BindTab(tab.button);
}

void BottomBar::BindTab(const char* name)
{
    engine::GComponent* bar = Component();
    engine::GObject* button = bar ? bar->GetChild(name) : nullptr;
    if (!button || !m_model)
        return;
    const int page = PageOf(*button);
    // A button without a valid page gets no handler, so a tap on it selects nothing.
    if (page < 0)
        return;
    // The controller belongs to the bar, which outlives its buttons.
    button->OnClick().Set([model = m_model, page](engine::EventContext&) { model->SetSelectedIndex(page); });
}

void BottomBar::SetPage(int page)
{
    if (m_model && Component())
        m_model->SetSelectedIndex(page);
    // Selecting the page already shown runs no callback. Without this line a fresh bar would then
    // stay at NoPage, and the next tap would send its message without closing the owner.
    m_state->currentPage = page;
}

void BottomBar::ChangeLge()
{
    engine::GComponent* bar = Component();
    if (!bar)
        return;
    for (const Tab& tab : Tabs)
        SetLgeText(bar->GetChild(tab.button), tab.textKey);
}

engine::GComponent* BottomBar::Component() const
{
    engine::GObject* bar = m_component.Get();
    return bar ? bar->AsComponent() : nullptr;
}

void BottomBar::SendPageMessage(int page)
{
    switch (page) {
    case 0:
        MessageSender::Send<MessageId::OpenShopWnd>();
        break;
    case 1:
        MessageSender::Send<MessageId::OpenChallengeWnd>();
        break;
    case 2:
        MessageSender::Send<MessageId::OpenMainWnd>();
        break;
    case 3:
        MessageSender::Send<MessageId::OpenSpecialPuzzleWnd>();
        break;
    case 4:
        MessageSender::Send<MessageId::OpenThemeWnd>(0);
        break;
    default:
        break;
    }
}
