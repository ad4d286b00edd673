/*
 * Shows a rank notice that closes itself. ShowRank needs the window open: it stores the rank, sets
 * the pages and text, plays "show" and starts the closing timer when that ends. A later call on
 * the open window reuses it with the new rank.
 */
#include "game/tasks/AchievementTipWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/Timers.h"
#include "engine/ui/Transition.h"
#include "game/ui/LgeText.h"

#include <string>

namespace {

// A null owner or a controller that is not found leaves the page as it is.
void SetPage(engine::GComponent* owner, const char* controller, int page)
{
    if (engine::Controller* c = owner ? owner->GetController(controller) : nullptr)
        c->SetSelectedIndex(page);
}

} // namespace

bool AchievementTipWnd::OnOpen()
{
    // Nothing of the tip takes a touch: the screen below goes on working.
    GetContent()->SetTouchable(false);
    return BaseWnd::OnOpen();
}

void AchievementTipWnd::ChangeLge()
{
    // Before the first ShowRank the rank is 0 and there is no text to fill in.
    if (m_rank > 0)
        SetLgeTextFormat(FindChild("tips"), RankKey, { std::to_string(m_rank) });
}

void AchievementTipWnd::ShowRank(int rank)
{
    if (!IsOpen())
        return;
    m_rank = rank;
    engine::GComponent* tips = FindChildAs<engine::GComponent>("tips");
    SetPage(tips, "Model", 1);
    SetPage(tips, "lv", 0);
    ChangeLge();
    engine::GComponent* content = GetContent();
    engine::Transition* show = content->GetTransition("show");
    // A newer tip starts its own time on screen.
    engine::Timers::Cancel(m_closeTimer);
    // The wait starts after the transition, or at once when there is none, so the 2.5 seconds do
    // not include the sliding in.
    auto leave = [this, content] {
        m_closeTimer = engine::Timers::CallLater(ShownSeconds, [this] { Close(); }, content);
    };
    if (show)
        show->Play(leave);
    else
        leave();
}
