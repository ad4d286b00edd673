// Ads as a player meets them, through the test driver only.

#include "e2e/support/TestDriver.h"

#include "engine/ui/GObject.h"
#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

namespace {

TEST(AdsE2E, AFreshProfileIsAskedForConsentFirst)
{
    TestDriver game({ .consent = "" });
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWindow() == "ConsentWnd" && game.Interactive(); }, 10.0))
        << game.TopWindow();
    engine::GObject* accept = game.Find("ConsentWnd/_AcceptBtn");
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(game.Tap("ConsentWnd/_AcceptBtn"));
    game.Step(30);
    EXPECT_EQ(game.TopWindow(), "GameWnd");
}

} // namespace
