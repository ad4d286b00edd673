// What the tasks count, from the modules that report it as the game runs
// them, and how the days, the save and a changed task table treat it.

#include "game/tasks/support/TaskRun.h"

#include "engine/core/Log.h"
#include "game/config/Serialization.h"
#include "game/config/TaskManager.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using taskrun::kDay;
using taskrun::kJanuary10;
using taskrun::kNewYearsEve;
using taskrun::TaskRun;

// Progress of the tasks named, by ID.
std::map<int, int> ProgressOf(const TaskRun& game, const std::map<int, int>& expected)
{
    // Asks only for the IDs in the expected map, so a test lists just the tasks it cares about,
    // and comparing whole maps prints all of them when one differs.
    std::map<int, int> seen;
    for (const auto& [id, progress] : expected)
        seen[id] = game.Progress(id);
    return seen;
}

// Sends what the modules react to and then compares all counters at once. One report can move
// several tasks: the 100 coins bring 141 and 142 to 100 together.
TEST(TaskCounting, EveryReportOfTheGameReachesTheTasksOfItsType)
{
    TaskRun game;
    game.Start();
    MessageSender::Send<MessageId::AddCoins>(100);     // ShopMgr: Daily_GetCoin 100
    MessageSender::Send<MessageId::SpendCoins>(30);    // ShopMgr: LJ_UseCoin 30
    MessageSender::Send<MessageId::SpendCoins>(500);   // refused: nothing spent, nothing counted
    GameParams::SetStar(0, 3);                         // a first clear: CompleteLv, Daily_PlayGame, CompletePlayGame
    GameParams::SetStar(0, 3);                         // cleared before: nothing
    MessageSender::Send<MessageId::Share>();           // SocialMgr: Daily_Share
    MessageSender::Send<MessageId::OpenVideoChannel>(); // SocialMgr: Youtube
    // A rewarded video that paid out, as the ads module reports it.
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_Ads, 1, true);
    MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_LookAds, 1, true);
    // 150000 ms are 2 x 60000 plus 30000, so task 241 stands at 2 and the half minute has to be
    // kept for the next tick.
    game.Tick(150000); // two full minutes and 30 s

    const std::map<int, int> expected {
        { 101, 1 },   // Daily_Login at start-up
        { 221, 1 },   // LJ_Login: the first day
        { 141, 100 }, { 142, 100 }, // Daily_GetCoin
        { 261, 30 },  // LJ_UseCoin
        { 321, 1 }, { 131, 1 }, { 341, 1 },
        { 121, 1 },   // Daily_Share
        { 201, 1 },   // Youtube
        { 111, 1 }, { 112, 1 }, { 281, 1 },
        { 241, 2 },   // LJ_Time: whole minutes only
        { 301, 4 },   // LJ_CompleteDaily: login, 100 coins, share and video reached their targets
    };
    EXPECT_EQ(ProgressOf(game, expected), expected);
    // The 30000 ms left over and these 30000 ms make the third full minute; without the carried
    // remainder 241 would stay at 2.
    game.Tick(30000);
    EXPECT_EQ(game.Progress(241), 3) << "the 30 s carried over";
    EXPECT_EQ(game.system.ClipboardText().empty(), false);
}

// Three reports of each kind show the two rules side by side: the daily share stops at its target
// of 1, the lasting task 201 goes on to 3.
TEST(TaskCounting, ADailyTaskAtItsTargetTakesNothingMoreThatDayALastingOneGoesOn)
{
    TaskRun game;
    game.Start();
    for (int i = 0; i < 3; ++i)
        MessageSender::Send<MessageId::Share>();
    EXPECT_EQ(game.Progress(121), 1) << "the daily share reached 1 of 1 with the first";
    // 301 moves when a daily task reaches its target, not with each report, so the second and
    // third share add nothing: login 1 + share 1 = 2.
    EXPECT_EQ(game.Progress(301), 2) << "login and share, each counted once";
    for (int i = 0; i < 3; ++i)
        MessageSender::Send<MessageId::OpenVideoChannel>();
    EXPECT_EQ(game.Progress(201), 3);
}

// Day changes with the run's clock: midnight while playing, New Year, a
// start a year later on the same day of the year, a clock set back.
TEST(TaskDays, ANewDayStartsTheDailyTasksAgainAndCountsTheLogin)
{
    // One store serves all four runs, and each block ends its game before the next one starts, so
    // a run knows the earlier ones only by what they saved. The order of the blocks matters: the
    // login days go 2, 2, 3, 4.
    engine::MemoryStore save;
    {
        TaskRun game(&save, kNewYearsEve);
        game.Start();
        MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_PlayGame, 2, true);
        MessageSender::Send<MessageId::SpendCoins>(0);
        game.tasks.Data()->Tasks()[0]._Claimed = true; // the daily login, claimed before midnight
        EXPECT_EQ(game.Progress(131), 2);
        // 90 s hold one full minute, the 1 that task 241 shows below, and carry the clock over
        // midnight while the game runs, so the reset here does not come from a start.
        game.Tick(90000); // past midnight: 2026-01-01
        EXPECT_EQ(game.Progress(131), 0) << "the daily puzzles start again";
        EXPECT_FALSE(game.Claimed(101)) << "and can be claimed again";
        EXPECT_EQ(game.Progress(101), 1) << "the player is here: today's login counts";
        EXPECT_EQ(game.Progress(221), 2) << "a second login day";
        EXPECT_EQ(game.Progress(241), 1) << "lasting tasks keep their progress";
        // A little over a second, so that a save step falls into it and the next run finds the two
        // login days.
        game.Tick(1008);
        game.Saved();
    }
    {
        // An hour after the first start it is still 2026-01-01, the day the first run ended on, so
        // neither the reset nor the login count may act again.
        TaskRun sameDay(&save, kNewYearsEve + 3600.0);
        sameDay.Start();
        EXPECT_EQ(sameDay.Progress(221), 2) << "a second start on one day is one login day";
        EXPECT_EQ(sameDay.Progress(101), 1);
        sameDay.Tick(1008);
        sameDay.Saved();
    }
    {
        // 2027-01-01: the same day of the year as the last start.
        TaskRun yearLater(&save, kNewYearsEve + 60.0 + 365 * kDay);
        // 2026 has 365 days, so day and month equal those of the last start and only the year
        // differs. Comparing the day of the year alone would leave 221 at 2.
        yearLater.Start();
        EXPECT_EQ(yearLater.Progress(221), 3) << "a year later the day counts again";
        yearLater.tasks.Data()->Tasks()[0]._Claimed = true;
        // The claim was written straight into the list, so the change is marked by hand; the next
        // run relies on finding the claim in the save.
        yearLater.tasks.Data()->SetDirty();
        yearLater.Tick(1008);
        yearLater.Saved();
    }
    {
        TaskRun clockBack(&save, kNewYearsEve - 10 * kDay);
        clockBack.Start();
        // 2025-12-21 lies before the saved day. The daily reset needs a later day, the login count
        // only a different one, so 101 keeps its claim while 221 goes from 3 to 4.
        EXPECT_TRUE(clockBack.Claimed(101)) << "a clock set back starts no new day: the claim stands";
        EXPECT_EQ(clockBack.Progress(221), 4) << "but it is another calendar day to log in on";
    }
}

TEST(TaskSave, TheListIsWrittenOnceASecondWhenItChangedAndTheClaimableCountFollows)
{
    TaskRun game;
    MessageRecorder bus;
    // Watched before Start, so a count reported during start-up would appear as an extra entry in
    // the list compared below.
    bus.Watch<MessageId::ClaimableTaskCount>([](IntMessage&) { return IntResult::True(); });
    game.Start();
    EXPECT_EQ(game.run.store.GetString(TaskDataMgr::SaveKey), std::nullopt) << "nothing before the first save step";
    EXPECT_EQ(MessageSender::Send<MessageId::QueryClaimableTasks>()->Value, 0) << "counted at the save step";
    game.Tick(1008);
    const std::string first = game.Saved();
    ASSERT_FALSE(first.empty());
    // rfind from position 0 can match only at the very start, so a result of 0 means that the text
    // begins with this entry.
    EXPECT_EQ(first.rfind(R"({"target":[{"_TaskID":101,"_Progress":1,"_Claimed":false,"_Time":10},)", 0), 0u) << first;
    EXPECT_EQ(MessageSender::Send<MessageId::QueryClaimableTasks>()->Value, 1) << "the daily login";
    EXPECT_EQ(bus.Ints(MessageId::ClaimableTaskCount), (std::vector<std::vector<int>> { { 1 } }));

    // A marker in place of the saved list: a write would replace it, so finding it after two
    // seconds shows that no save step wrote.
    game.run.store.SetString(TaskDataMgr::SaveKey, "untouched");
    game.Tick(2000);
    EXPECT_EQ(game.Saved(), "untouched") << "nothing changed, nothing written";
    // One share completes task 121, which changes the list and lifts the claimable count from 1 to
    // 2 at the next save step.
    MessageSender::Send<MessageId::Share>();
    game.Tick(1000);
    EXPECT_NE(game.Saved(), "untouched");
    EXPECT_EQ(MessageSender::Send<MessageId::QueryClaimableTasks>()->Value, 2);
    TaskListResult* list = MessageSender::Send<MessageId::QueryTaskList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Tasks, &game.tasks.Data()->Tasks()) << "the live list";
}

TEST(TaskShow, OneTaskPerTypeTheFirstUnclaimedTheMostCompleteFirst)
{
    TaskRun game;
    game.Start();
    GameParams::SetStar(0, 1);
    TaskDataMgr& data = *game.tasks.Data();
    std::vector<int> shown;
    for (const TaskData* task : data.GetShowData(-1))
        shown.push_back(task->_TaskID);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], 101) << "complete first";
    // 111 and 112 are steps of one chain, so the two counts must add up to exactly 1: 0 would mean
    // the type is missing, 2 that both steps are shown.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 111) + std::count(shown.begin(), shown.end(), 112), 1)
        << "one video task: the first of its chain";
    const auto dailyOnly = data.GetShowData(1);
    EXPECT_TRUE(std::all_of(dailyOnly.begin(), dailyOnly.end(), [](const TaskData* t) { return t->_IsDaily(); }));

    // Claims 221 in the live list. No tick follows, so the next GetShowData has to work from the
    // tasks as they are now.
    for (TaskData& task : data.Tasks()) {
        if (task._TaskID == 221)
            task._Claimed = true;
    }
    const auto afterClaim = data.GetShowData(-1);
    EXPECT_TRUE(std::any_of(afterClaim.begin(), afterClaim.end(), [](const TaskData* t) { return t->_TaskID == 222; }))
        << "the next login goal takes the claimed one's place";
}

// A task table changed by an update of the game: what the player earned on
// the tasks that are still there stays theirs.
TEST(TaskTable, AChangedTableKeepsTheProgressOfEveryTaskThatIsStillThere)
{
    // Tab-separated columns under two heading rows. The first row added below reads: ID 1, type
    // 17, not daily, reward 10, target 20.
    const std::string header = "编号\t名称\t描述\t任务类型\t星数\t每日\t奖励\t目标\t文字\t共存\t等级\t成就\n"
                               "ID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexist\tlv\tachievement\n";
    engine::MemoryStore save;
    // Each entry is ID, progress, claimed, time. Task 9 sits between 2 and 3, so dropping it must
    // not shift progress onto a neighbour.
    save.SetString(TaskDataMgr::SaveKey,
                   Serialization<TaskData>({ { 1, 5, false, 0 }, { 2, 10, true, 0 }, { 9, 7, false, 0 }, { 3, 4, false, 0 } }).ToJson());
    save.SetInt(TaskDataMgr::DayKey, static_cast<int>(kJanuary10 / kDay));
    TaskRun game(&save);
    // 9 was removed, 3 got a new target, 4 is new.
    game.run.resources.SetText("cfg/Task", header
        + "1\ta\t{0}\t17\t0\t0\t10\t20\t\t0\t0\t\n"
        + "2\tb\t{0}\t19\t0\t0\t10\t10\t\t0\t0\t\n"
        + "3\tc\t{0}\t13\t0\t0\t10\t99\t\t0\t0\t\n"
        + "4\td\t{0}\t13\t0\t0\t10\t50\t\t0\t0\t\n");
    // Has to exist before Start, because the merge and its log line happen there.
    engine::LogCapture log;
    game.Start();
    std::vector<TaskData> tasks(game.tasks.Data()->Tasks().begin(), game.tasks.Data()->Tasks().end());
    // 3 keeps its 4 although its target is now 99, 2 keeps its claim, and 4 starts at 0. The log
    // counts the same way: kept 1, 2 and 3, new 4, dropped 9.
    EXPECT_EQ(tasks, (std::vector<TaskData> { { 1, 5, false, 0 }, { 2, 10, true, 0 }, { 3, 4, false, 0 }, { 4, 0, false, 0 } }));
    EXPECT_TRUE(log.Contains("kept 3, new 1, dropped 1"));
    game.Tick(1008);
    EXPECT_EQ(game.Saved(), Serialization<TaskData>(tasks).ToJson()) << "the merged list is saved";
}

TEST(TaskTable, ABrokenSaveStartsFreshAndNoTableLeavesTheSaveAlone)
{
    // Three kinds of damage: values out of range, a readable list followed by other text, and
    // bytes that are no JSON at all.
    for (const char* saved : { "{\"target\":[{\"_TaskID\":101,\"_Progress\":-5,\"_Time\":999}]}",
                               "{\"target\":[{\"_TaskID\":101,\"_Progress\":3}]} and more", "\x01\xff" }) {
        engine::MemoryStore save;
        save.SetString(TaskDataMgr::SaveKey, saved);
        TaskRun game(&save);
        game.Start();
        // The 1 is today's login on a fresh list. In the second case a partly accepted save would
        // show through its 3.
        EXPECT_EQ(game.Progress(101), 1) << saved;
        EXPECT_EQ(game.Task(101)->_Time, 10) << saved;
        EXPECT_EQ(game.tasks.Data()->Tasks().size(), TaskManager::GetDatas()->size()) << saved;
    }
    engine::MemoryStore save;
    save.SetString(TaskDataMgr::SaveKey, "precious");
    TaskRun game(&save);
    game.run.resources.SetText("cfg/Task", "not a table");
    game.Start();
    // Two seconds give the save step its chance. With no table the list is empty, and writing that
    // would wipe the player's progress.
    game.Tick(2000);
    EXPECT_TRUE(game.tasks.Data()->Tasks().empty());
    EXPECT_EQ(game.Saved(), "precious");
}

} // namespace
