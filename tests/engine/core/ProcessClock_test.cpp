#include "engine/core/ProcessClock.h"

#include <gtest/gtest.h>

#include <optional>

using engine::ProcessClock;

TEST(ProcessClock, ALaunchMomentIsTakenOnlyWhenItFitsTheKernelsStartTick)
{
    const double kernelStart = 1000.0; // seconds
    const double now = 1000.2;
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1000004000000", 1000.004},   // 4 ms into the tick: the precise start
        {"1000000000000", 1000.0},     // on the tick itself
        {"999990000000", std::nullopt}, // before the kernel says it started
        {"1000300000000", std::nullopt}, // after now
        {"1000100000000", std::nullopt}, // too late for this process's exec
        {"12ab", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> launched = ProcessClock::PlausibleLaunch(c.text, kernelStart, now);
        ASSERT_EQ(launched.has_value(), c.expected.has_value()) << (c.text ? c.text : "null");
        if (launched) {
            EXPECT_NEAR(*launched, *c.expected, 1e-6) << c.text;
        }
    }
}

TEST(ProcessClock, TheProcessStartedBeforeNowAndNotLongAgo)
{
    const std::optional<double> start = ProcessClock::StartSeconds();
    ASSERT_TRUE(start.has_value());
    EXPECT_LE(*start, ProcessClock::BootSecondsNow());
    const double ms = ProcessClock::MsSinceStart();
    EXPECT_GT(ms, 0.0);
    EXPECT_LT(ms, 10 * 60 * 1000.0); // a test binary older than ten minutes would be a broken clock
}
