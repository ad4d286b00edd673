/*
 * Pins down how times map to numbered days and weeks, where those periods end, and which texts
 * name a span.
 */
#include "services/core/TimeSpan.h"

#include <gtest/gtest.h>

namespace {

using services::PeriodEnd;
using services::PeriodOf;
using services::TimeSpan;

TEST(TimeSpanTest, DaysStartAtMidnightUtcAndWeeksOnMonday)
{
    const std::int64_t monday = 1767571200; // 2026-01-05 00:00 UTC
    // One second earlier is still Sunday, so both the day and the week number step by one here.
    EXPECT_EQ(PeriodOf(TimeSpan::Daily, monday) - PeriodOf(TimeSpan::Daily, monday - 1), 1);
    EXPECT_EQ(PeriodOf(TimeSpan::Weekly, monday) - PeriodOf(TimeSpan::Weekly, monday - 1), 1);
    EXPECT_EQ(PeriodOf(TimeSpan::Weekly, monday + 7 * 86400 - 1), PeriodOf(TimeSpan::Weekly, monday));
    EXPECT_EQ(PeriodEnd(TimeSpan::Weekly, PeriodOf(TimeSpan::Weekly, monday)), monday + 7 * 86400);
    EXPECT_EQ(PeriodEnd(TimeSpan::Daily, PeriodOf(TimeSpan::Daily, monday + 5)), monday + 86400);
    EXPECT_EQ(PeriodOf(TimeSpan::AllTime, monday), 0);
    // Week 0 is short, ending on Sunday 1970-01-04. Counted from there, `monday`, day 20458, opens
    // week (20458 + 3) / 7 = 2923.
    EXPECT_EQ(PeriodOf(TimeSpan::Weekly, 0), 0) << "1970-01-01 was the Thursday of week 0";
    EXPECT_EQ(services::ParseTimeSpan("2"), TimeSpan::Weekly);
    EXPECT_EQ(services::ParseTimeSpan("all"), TimeSpan::AllTime);
    EXPECT_FALSE(services::ParseTimeSpan("monthly"));
}

} // namespace
