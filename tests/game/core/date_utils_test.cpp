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

} // namespace
