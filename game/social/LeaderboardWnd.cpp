/*
 * Shows one leaderboard by time span, from the top or around the player, with the player's own row
 * kept apart. Each change of tab or start goes through Choose, which stores the choice, marks the
 * buttons and calls Load. The answer arrives in OnPage, which keeps a copy in m_page and moves
 * m_state on. ShowState then turns the state into what is visible, and both RenderRow and
 * ShowOwnRow draw through ShowScoreRow.
 */
#include "game/social/LeaderboardWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"
#include "game/social/PlayerNameWnd.h"
#include "game/social/ServicesSDK.h"
#include "engine/text/Utf8.h"
#include "game/ui/LgeText.h"

#include <array>
#include <vector>

namespace {

constexpr int MedalRanks = 3;
constexpr float NameGap = 16.0f;

struct TabChoice {
    const char* child;
    LeaderboardTimeSpan span;
};
// Bind and ShowChoice both walk this table, so a tab's click and its highlight cannot disagree
// about the span.
constexpr std::array<TabChoice, 3> Tabs = {{{"_DailyTab", LeaderboardTimeSpan::Daily},
                                            {"_WeeklyTab", LeaderboardTimeSpan::Weekly},
                                            {"_AllTimeTab", LeaderboardTimeSpan::AllTime}}};

// Shows `text` in `field`, cut short with "…" where it is wider than `width`.
void FitTextWidth(engine::GTextField& field, const std::string& text, float width)
{
    field.SetText(text);
    // Shortening works on whole code points, since cutting the UTF-8 bytes could split a
    // character.
    std::vector<char32_t> codes = engine::DecodeUtf8(text);
    // The field is measured again after each cut, with the "…" included. At least one character
    // stays, so the loop ends even when the width is zero or negative.
    while (codes.size() > 1 && field.TextSize().x > width) {
        codes.pop_back();
        std::string cut;
        for (char32_t code : codes)
            engine::AppendUtf8(cut, code);
        field.SetText(cut + "…");
    }
}

// One row: a medal for the first ranks, else the rank; the name, cut to the
// room the score leaves; the furthest level. No score: no rank, no level.
void ShowScoreRow(engine::GComponent& row, const std::optional<LeaderboardScore>& score, const std::string& name)
{
    auto* medal = row.GetChildAs<engine::GLoader>("medal");
    const bool medalled = score && score->rank >= 1 && score->rank <= MedalRanks;
    if (medal) {
        medal->SetVisible(medalled);
        medal->SetURL(medalled ? "ui://PT/medal_" + std::to_string(score->rank) : std::string());
    }
    if (engine::GObject* rank = row.GetChild("rank")) {
        // In a row without a medal loader the number shows for the first ranks too.
        rank->SetVisible(!medalled || !medal);
        SetUiText(rank, score ? std::to_string(score->rank) : std::string(LeaderboardWnd::NoRank));
    }
    auto* level = row.GetChildAs<engine::GTextField>("score");
    if (score)
        SetLgeTextFormat(level, LeaderboardWnd::LevelKey, {std::to_string(score->value)});
    else
        SetUiText(level, std::string());
    if (auto* field = row.GetChildAs<engine::GTextField>("name")) {
        // Measured after the level text is set, because its width decides the room for the name. X
        // is taken as the text's right edge: with X 600, a text 120 wide and the name at 100, the
        // name gets 600 - 120 - 16 - 100 = 364. Without a level field the row's full width counts.
        const float levelLeft = level ? level->X() - level->TextSize().x : row.Width();
        FitTextWidth(*field, score ? score->userName : name, levelLeft - NameGap - field->X());
    }
}

} // namespace

LeaderboardWnd::LeaderboardWnd(ServicesSDK& sdk, std::string leaderboardId)
    : m_sdk(sdk), m_leaderboardId(std::move(leaderboardId))
{
}

LeaderboardWnd::~LeaderboardWnd() = default;

bool LeaderboardWnd::OnOpen()
{
    Bind();
    ShowChoice();
    Load();
    return BaseWnd::OnOpen();
}

void LeaderboardWnd::Bind()
{
    for (const TabChoice& tab : Tabs) {
        // The span is fixed for each tab, but m_start is read at the tap, so changing the tab
        // keeps the current start. The two start buttons likewise keep the current span.
        if (engine::GObject* button = FindChild(tab.child))
            button->OnClick().Add([this, span = tab.span](engine::EventContext&) { Choose(span, m_start); });
    }
    if (engine::GObject* top = FindChild("_TopBtn"))
        top->OnClick().Add([this](engine::EventContext&) { Choose(m_span, LeaderboardStart::TopScores); });
    if (engine::GObject* around = FindChild("_AroundBtn"))
        around->OnClick().Add([this](engine::EventContext&) { Choose(m_span, LeaderboardStart::PlayerCentered); });
    if (engine::GObject* retry = FindChild("_RetryBtn"))
        retry->OnClick().Add([this](engine::EventContext&) { Load(); });
    if (engine::GObject* rename = FindChild("_NameBtn"))
        rename->OnClick().Add([this](engine::EventContext&) { OpenNameWindow(); });
    if (auto* list = FindChildAs<engine::GList>("_List")) {
        list->SetVirtual(true);
        list->SetItemRenderer([this](int index, engine::GObject* item) { RenderRow(index, item); });
    }
}

void LeaderboardWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_DailyTab"), DailyKey);
    SetLgeText(FindChild("_WeeklyTab"), WeeklyKey);
    SetLgeText(FindChild("_AllTimeTab"), AllTimeKey);
    SetLgeText(FindChild("_TopBtn"), TopKey);
    SetLgeText(FindChild("_AroundBtn"), AroundKey);
    SetLgeText(FindChild("_RetryBtn"), RetryKey);
    // Applying the current state again rewrites the state label in the new language without asking
    // the services.
    ShowState(m_state);
    // The rows hold translated level texts, so they have to be drawn again as well.
    if (auto* list = FindChildAs<engine::GList>("_List"))
        list->Refresh();
    ShowOwnRow();
    BaseWnd::ChangeLge();
}

void LeaderboardWnd::Choose(LeaderboardTimeSpan span, LeaderboardStart start)
{
    // Both fields are set first, as ShowChoice and Load read them.
    m_span = span;
    m_start = start;
    ShowChoice();
    Load();
}

void LeaderboardWnd::ShowChoice()
{
    for (const TabChoice& tab : Tabs) {
        if (auto* button = FindChildAs<engine::GButton>(tab.child))
            button->SetSelected(tab.span == m_span);
    }
    if (auto* top = FindChildAs<engine::GButton>("_TopBtn"))
        top->SetSelected(m_start == LeaderboardStart::TopScores);
    if (auto* around = FindChildAs<engine::GButton>("_AroundBtn"))
        around->SetSelected(m_start == LeaderboardStart::PlayerCentered);
}

void LeaderboardWnd::Load()
{
    // Tapping Weekly while Daily is still loading raises m_request, so the late Daily answer fails
    // the check in OnPage and cannot replace the Weekly scores.
    const int request = ++m_request;
    ShowState(State::Loading);
    m_sdk.LoadScores(m_leaderboardId, m_start, m_span, [this, request](const LeaderboardScorePage* page) { OnPage(page, request); });
}

void LeaderboardWnd::OnPage(const LeaderboardScorePage* page, int request)
{
    if (request != m_request || !IsOpen())
        return;
    if (!page) {
        ShowState(State::Offline);
        return;
    }
    // Stored before ShowState, which takes the row count and the scroll position from m_page.
    m_page = *page;
    ShowState(page->scores.empty() ? State::Empty : State::Shown);
}

void LeaderboardWnd::ShowState(State state)
{
    // The state is recorded even while the window is closed; only the drawing is skipped.
    m_state = state;
    if (!IsOpen())
        return;
    // Shown falls through to EmptyKey as well, which does no harm because the label is hidden in
    // that state.
    const char* key = state == State::Loading ? LoadingKey : state == State::Offline ? OfflineKey : EmptyKey;
    if (engine::GObject* label = FindChild("_StateLab")) {
        label->SetVisible(state != State::Shown);
        SetLgeText(label, key);
    }
    if (engine::GObject* retry = FindChild("_RetryBtn"))
        retry->SetVisible(state == State::Offline);
    if (auto* list = FindChildAs<engine::GList>("_List")) {
        const bool shown = state == State::Shown && m_page;
        list->SetVisible(shown);
        list->SetNumItems(shown ? static_cast<int>(m_page->scores.size()) : 0);
        // Around the player: the player's row in view.
        if (shown && m_start == LeaderboardStart::PlayerCentered && m_page->playerScore && !m_page->scores.empty())
            list->ScrollToView(static_cast<int>(m_page->playerScore->rank - m_page->scores.front().rank));
        else if (shown)
            list->SetScrollY(0.0f);
    }
    ShowOwnRow();
}

void LeaderboardWnd::RenderRow(int index, engine::GObject* item)
{
    engine::GComponent* row = item ? item->AsComponent() : nullptr;
    if (!row || !m_page || index < 0 || index >= static_cast<int>(m_page->scores.size()))
        return;
    const LeaderboardScore& score = m_page->scores[index];
    // Page 1 of the "me" controller marks the player's own row, recognised by user id since names
    // need not differ.
    if (engine::Controller* me = row->GetController("me"))
        me->SetSelectedIndex(score.userId == m_sdk.GetUserId() ? 1 : 0);
    ShowScoreRow(*row, score, score.userName);
}

void LeaderboardWnd::ShowOwnRow()
{
    auto* row = FindChildAs<engine::GComponent>("_MeRow");
    if (!row)
        return;
    // Until a page says otherwise, the player's name without a rank.
    const std::optional<LeaderboardScore> own = m_state == State::Shown || m_state == State::Empty
                                                    ? (m_page ? m_page->playerScore : std::nullopt)
                                                    : std::nullopt;
    ShowScoreRow(*row, own, m_sdk.GetUserName());
}

void LeaderboardWnd::OpenNameWindow()
{
    // Created at the first use and kept. Its callback loads the scores again, but not when this
    // window has been closed in the meantime.
    if (!m_nameWnd)
        m_nameWnd = std::make_unique<PlayerNameWnd>(m_sdk, [this] {
            if (IsOpen())
                Load();
        });
    m_nameWnd->Open();
}
