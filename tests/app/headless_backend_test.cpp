#include "app/HeadlessBackend.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace {

// A player's run sees the real date (the save records login and first-run
// days); a run given a start begins exactly there. Both step 1/60 s a frame.
TEST(HeadlessBackend, StartsAtTheRealLocalTimeUnlessAStartIsGiven)
{
    auto real = HeadlessBackend::Create(std::nullopt, 16, 16);
    ASSERT_NE(real, nullptr);
    EXPECT_NEAR(real->GetClock().LocalEpochSeconds(), engine::RealClock::LocalNow(), 5.0);

    auto fixed = HeadlessBackend::Create(1767225600.0, 16, 16);
    ASSERT_NE(fixed, nullptr);
    EXPECT_DOUBLE_EQ(fixed->GetClock().LocalEpochSeconds(), 1767225600.0);
    fixed->EndFrame(false);
    EXPECT_NEAR(fixed->GetClock().LocalEpochSeconds(), 1767225600.0 + HeadlessBackend::FrameSeconds, 1e-6);
    EXPECT_NEAR(fixed->GetClock().SecondsSinceStart(), HeadlessBackend::FrameSeconds, 1e-9);
}

} // namespace
