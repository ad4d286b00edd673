/*
 * Lists the task table's achievements with the player's progress from ServicesSDK. OnOpen reads
 * the tiers, sets up the list and calls Load, whose answer comes back through OnAchievements. Two
 * flags, m_loading and m_offline, decide what ShowState makes visible, and RenderRow joins each
 * table entry with the player's record for it.
 */
#include "game/social/AchievementsWnd.h"

#include "engine/ui/GList.h"
#include "engine/ui/GProgressBar.h"
#include "game/social/ServicesSDK.h"
#include "game/ui/LgeText.h"

#include <algorithm>
#include <cmath>

AchievementsWnd::AchievementsWnd(ServicesSDK& sdk) : m_sdk(sdk) {}

AchievementsWnd::~AchievementsWnd() = default;

bool AchievementsWnd::OnOpen()
{
    m_tiers = AchievementTiers::FromTaskTable();
    if (engine::GObject* retry = FindChild("_RetryBtn"))
        retry->OnClick().Add([this](engine::EventContext&) { Load(); });
    if (auto* list = FindChildAs<engine::GList>("_List")) {
        list->SetVirtual(true);
        list->SetItemRenderer([this](int index, engine::GObject* item) { RenderRow(index, item); });
    }
    Load();
    return BaseWnd::OnOpen();
}

void AchievementsWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_RetryBtn"), RetryKey);
    ShowState();
    BaseWnd::ChangeLge();
}

void AchievementsWnd::Load()
{
    // Each load takes a new number, which its callback carries along. After a retry, an answer to
    // the earlier load no longer matches m_request and is dropped.
    const int request = ++m_request;
    m_loading = true;
    m_offline = false;
    ShowState();
    m_sdk.LoadAchievements([this, request](const std::vector<services::Achievement>* achievements) {
        OnAchievements(achievements, request);
    });
}

void AchievementsWnd::OnAchievements(const std::vector<services::Achievement>* achievements, int request)
{
    if (request != m_request || !IsOpen())
        return;
    m_loading = false;
    // A null pointer means the services gave no answer. An empty vector is a valid answer, and the
    // rows then show no progress.
    m_offline = !achievements;
    m_states = achievements ? *achievements : std::vector<services::Achievement>{};
    ShowState();
}

void AchievementsWnd::ShowState()
{
    if (!IsOpen())
        return;
    const bool shown = !m_loading && !m_offline;
    if (engine::GObject* label = FindChild("_StateLab")) {
        label->SetVisible(!shown);
        SetLgeText(label, m_loading ? LoadingKey : OfflineKey);
    }
    if (engine::GObject* retry = FindChild("_RetryBtn"))
        retry->SetVisible(m_offline);
    if (auto* list = FindChildAs<engine::GList>("_List")) {
        list->SetVisible(shown);
        // The rows come from the task table, not from the answer, so achievements the player has
        // not started are listed too.
        list->SetNumItems(shown ? static_cast<int>(m_tiers.size()) : 0);
    }
}

void AchievementsWnd::RenderRow(int index, engine::GObject* item)
{
    engine::GComponent* row = item ? item->AsComponent() : nullptr;
    if (!row || index < 0 || index >= static_cast<int>(m_tiers.size()) || m_tiers[index].tiers.empty())
        return;
    const AchievementTiers& achievement = m_tiers[index];
    const std::string id = ServicesSDK::AchievementServiceId(achievement.name);
    // The table's name is mapped to the services' id before matching. Without a record, steps and
    // percent both stay 0.
    const auto state = std::find_if(m_states.begin(), m_states.end(), [&](const services::Achievement& a) { return a.id == id; });
    const std::int64_t steps = state != m_states.end() ? state->steps : 0;
    const double percent = state != m_states.end() ? state->percent : 0.0;

    const int level = achievement.LevelReached(steps);
    SetLgeText(row->GetChild("title"), achievement.title);
    SetLgeTextFormat(row->GetChild("lv"), LevelKey, {std::to_string(level)});
    // An achievement reported by percent has no steps and so stays at level 0; at 100 percent its
    // icon is still shown in colour.
    if (engine::GObject* icon = row->GetChild("icon"))
        icon->SetGrayed(level == 0 && percent < 100.0);
    const AchievementTiers::Tier& next = achievement.NextTier(steps);
    SetLgeTextFormat(row->GetChild("desc"), next.desc, {std::to_string(next.target)});
    auto* bar = row->GetChildAs<engine::GProgressBar>("bar");
    // Reported by percent only: the percent is what there is to show.
    const bool byPercent = steps == 0 && percent > 0.0;
    // The bar stops at its target while the text keeps the true count: 120 steps towards a last
    // target of 100 fill the bar and read "120/100". With 0 steps and 40 percent, it shows 40 of
    // 100 and "40%".
    const double value = byPercent ? percent : static_cast<double>(std::min(steps, next.target));
    // At least 1, so that a target of 0 does not give the bar an empty range.
    const double maximum = byPercent ? 100.0 : static_cast<double>(std::max<std::int64_t>(next.target, 1));
    if (bar) {
        bar->SetMax(static_cast<float>(maximum));
        bar->SetValue(static_cast<float>(value));
    }
    SetUiText(row->GetChild("count"), byPercent ? std::to_string(static_cast<int>(std::lround(percent))) + "%"
                                               : std::to_string(steps) + "/" + std::to_string(next.target));
}
