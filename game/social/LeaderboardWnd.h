#pragma once
// LeaderboardWnd (package "PT"): the game's own leaderboard screen, which
// ServicesSDK::ShowLeaderboardUI opens. Tabs for the three spans
// ("_DailyTab", "_WeeklyTab", "_AllTimeTab"), the top 30 ("_TopBtn") or the
// 30 rows around the player ("_AroundBtn"), the rows in "_List" (a medal for
// the first three, else the rank; the name; the furthest level), the player's
// own row highlighted, and below the list the player's row ("_MeRow") with
// "_NameBtn", which opens PlayerNameWnd to change the name.
//
// "_StateLab" tells the state: Loading while a page is on its way, Offline
// when none came ("_RetryBtn" asks again), Empty when nobody has a score in
// the span yet; Shown hides it. A page asked for by an earlier choice is
// ignored when it arrives. The choice is kept between openings (all time,
// top 30 at first).

#include "game/platform/UserServiceRecords.h"
#include "game/ui/BaseWnd.h"

#include <memory>
#include <optional>
#include <string>

class PlayerNameWnd;
class ServicesSDK;

class LeaderboardWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "排行榜";
    static constexpr const char* DailyKey = "今日";
    static constexpr const char* WeeklyKey = "本周";
    static constexpr const char* AllTimeKey = "总榜";
    static constexpr const char* TopKey = "前30名";
    static constexpr const char* AroundKey = "我的位置";
    static constexpr const char* LoadingKey = "加载中…";
    static constexpr const char* OfflineKey = "现在无法连接排行榜";
    static constexpr const char* EmptyKey = "还没有成绩";
    static constexpr const char* RetryKey = "重试";
    static constexpr const char* LevelKey = "第{0}关";
    static constexpr const char* NoRank = "-";

    enum class State { Loading, Shown, Empty, Offline };

    LeaderboardWnd(ServicesSDK& sdk, std::string leaderboardId);
    ~LeaderboardWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "LeaderboardWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;

    // Shows `span` and `start` (loading the page again).
    void Choose(LeaderboardTimeSpan span, LeaderboardStart start);
    State GetState() const { return m_state; }
    LeaderboardTimeSpan Span() const { return m_span; }
    LeaderboardStart Start() const { return m_start; }
    const std::optional<LeaderboardScorePage>& Page() const { return m_page; }
    PlayerNameWnd* NameWindow() const { return m_nameWnd.get(); }

private:
    void Bind();
    void Load();
    void OnPage(const LeaderboardScorePage* page, int request);
    void ShowState(State state);
    void ShowChoice();
    void RenderRow(int index, engine::GObject* item);
    void ShowOwnRow();
    void OpenNameWindow();

    ServicesSDK& m_sdk;
    std::string m_leaderboardId;
    LeaderboardTimeSpan m_span = LeaderboardTimeSpan::AllTime;
    LeaderboardStart m_start = LeaderboardStart::TopScores;
    State m_state = State::Loading;
    std::optional<LeaderboardScorePage> m_page;
    int m_request = 0; // the page last asked for
    std::unique_ptr<PlayerNameWnd> m_nameWnd;
};
