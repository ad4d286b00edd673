// The nine-day cycle of the daily challenge as the store keeps it: which day
// is today's, whether it is done, what it pays, and what a finished challenge
// records. (The days played one after another are in the end-to-end tests.)

#include "game/progress/DailyChallenge.h"

#include "game/core/support/ComponentRun.h"

#include <gtest/gtest.h>

namespace {

constexpr double Jan10 = 1767225600 + 9 * 86400.0; // 2026-01-10 00:00, day 10

struct Stored {
    int day;   // -1: nothing stored
    int index; // -1: nothing stored
};

struct Case {
    const char* what;
    Stored stored;
    int todayIndex;
    bool doneToday;
};

TEST(DailyChallenge, TodaysDayOfTheCycleFollowsTheLastFinish)
{
    const Case cases[] = {
        { "a first run", { -1, -1 }, 0, false },
        { "day 3 done today", { 10, 3 }, 3, true },
        { "day 3 done yesterday", { 9, 3 }, 3, false },
        { "day 3 done two days ago", { 8, 3 }, 0, false },
        { "the cycle done today", { 10, 9 }, 9, true },
        { "the cycle done yesterday", { 9, 9 }, 0, false },
        { "a stored index beyond the cycle", { 10, 42 }, 9, true },
        { "a day later in the year than today (the clock went back)", { 200, 3 }, 0, false },
    };
    for (const Case& c : cases) {
        ComponentRun run;
        run.clock.SetLocalEpochSeconds(Jan10 + 3600);
        if (c.stored.day >= 0)
            run.store.SetInt(DailyChallenge::DayKey, c.stored.day);
        if (c.stored.index >= 0)
            run.store.SetInt(DailyChallenge::IndexKey, c.stored.index);
        EXPECT_EQ(DailyChallenge::TodayIndex(), c.todayIndex) << c.what;
        EXPECT_EQ(DailyChallenge::DoneToday(), c.doneToday) << c.what;
    }
}

TEST(DailyChallenge, ItPaysTodaysRewardAndRecordsTheNextDay)
{
    ComponentRun run;
    run.clock.SetLocalEpochSeconds(Jan10);
    const int expected[][2] = { { 1, 25 }, { 1, 25 }, { 2, 1 }, { 1, 25 }, { 1, 25 },
                                { 2, 2 },  { 1, 25 }, { 1, 25 }, { 2, 3 } };
    for (int day = 0; day < DailyChallenge::CycleDays; ++day) {
        run.store.SetInt(DailyChallenge::DayKey, 9);
        run.store.SetInt(DailyChallenge::IndexKey, day);
        EXPECT_EQ(DailyChallenge::GetChallengeRewardKind(), expected[day][0]) << day;
        EXPECT_EQ(DailyChallenge::GetChallengeReward(), expected[day][1]) << day;
        DailyChallenge::DoneChallenge();
        EXPECT_EQ(run.store.GetInt(DailyChallenge::DayKey), 10);
        EXPECT_EQ(run.store.GetInt(DailyChallenge::IndexKey), day + 1);
    }
    // A cycle done today: a challenge played anyway is day 1's, not a tenth day.
    EXPECT_EQ(DailyChallenge::GetChallengeReward(), 25);
    DailyChallenge::DoneChallenge();
    EXPECT_EQ(run.store.GetInt(DailyChallenge::IndexKey), 1);
}

} // namespace
