#include "game/core/DateUtils.h"

#include "support/ComponentRun.h"

#include <gtest/gtest.h>

namespace {

TEST(DateUtilsTest, DayOfYearOfLocalEpochTimes)
{
    struct Case {
        double seconds;
        int day;
    };
    for (const Case c : {Case{0, 1}, Case{1767225600, 1},       // 2026-01-01 00:00
                         Case{1767225599.5, 365},                // 2025-12-31 23:59:59.5
                         Case{1709164800, 60},                   // 2024-02-29
                         Case{1735603200, 366},                  // 2024-12-31
                         Case{1798761599, 365}}) {               // 2026-12-31 23:59:59
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateUtils::DayOfYear(c.seconds), c.day);
    }
}

TEST(DateUtilsTest, FollowsTheRunsClock)
{
    EXPECT_EQ(DateUtils::EpochSeconds(), 0.0);
    ComponentRun run;
    EXPECT_EQ(DateUtils::EpochSeconds(), 1767225600.0);
    EXPECT_EQ(DateUtils::DayOfYear(), 1);
    run.clock.Advance(31 * 86400.0 + 0.25);
    EXPECT_EQ(DateUtils::EpochSeconds(), 1767225600.0 + 31 * 86400.0 + 0.25);
    EXPECT_EQ(DateUtils::DayOfYear(), 32);
}

// A day of the year alone: a later day of the same year, or one past New
// Year's Day, as the length of last year has it.
TEST(DateUtilsTest, DaysBetweenTwoDaysOfTheYearCrossAtMostOneNewYear)
{
    struct Case {
        double now; // the run's clock
        int from;
        int to;
        int days;
    };
    const Case cases[] = {
        { 1767225600, 1, 1, 0 },       // 1 January 2026: the same day
        { 1767225600, 365, 1, 1 },     // 31 December 2025 -> 1 January 2026
        { 1767225600 + 86400, 364, 2, 3 }, // 30 December -> 2 January
        { 1735689600, 366, 1, 1 },     // 2025-01-01: 2024 had 366 days
        { 1767225600 + 40 * 86400, 10, 41, 31 },
    };
    for (const Case& c : cases) {
        ComponentRun run;
        run.clock.SetLocalEpochSeconds(c.now);
        EXPECT_EQ(DateUtils::DaysBetween(c.from, c.to), c.days) << c.from << " -> " << c.to;
    }
}

TEST(DateUtilsTest, MillisecondsToTheNextLocalMidnight)
{
    ComponentRun run;
    EXPECT_DOUBLE_EQ(DateUtils::MsToMidnight(), 86400000.0);
    run.clock.Advance(23 * 3600.0 + 59 * 60.0 + 50.0);
    EXPECT_NEAR(DateUtils::MsToMidnight(), 10000.0, 1e-3);
    EXPECT_EQ(DateUtils::Year(), 2026);
}

} // namespace
