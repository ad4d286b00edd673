// Star milestones and the series reward: what each marker offers, claims paid
// when their coins land (also across a closed game), and the reward window.

#include "game/progress/CollectStarsWnd.h"
#include "game/progress/LevelRewardWnd.h"

#include "engine/kv/MemoryStore.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/progress/GameParams.h"
#include "game/progress/PendingRewards.h"

#include "game/progress/support/RewardRun.h"
#include "game/ui/support/ScreenShot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rewardrun::RewardRun;
using State = CollectStarsWnd::MarkerState;

// Long enough for a flight to land. Run steps in whole 16 ms frames, so this comes to 188 frames,
// or 3008 ms.
constexpr double kFlightMs = 3000;

// `levels` normal levels cleared, the first `two` of them with 2 stars or more
// and the first `three` with 3.
void Clear(int levels, int two, int three)
{
    // The counts nest, so three <= two <= levels is expected. Clear(45, 25, 20) gives levels 0 to
    // 19 three stars, 20 to 24 two and 25 to 44 one, which the tiers count as 45, 25 and 20.
    for (int lv = 0; lv < levels; ++lv)
        GameParams::SetStar(static_cast<std::uint16_t>(lv), lv < three ? 3 : lv < two ? 2 : 1);
}

State StateOf(const CollectStarsWnd& window, int tier, int milestone)
{
    engine::GComponent* marker = window.Marker(tier, milestone);
    auto* libao = marker ? marker->GetChildAs<engine::GComponent>("_LibaoCom") : nullptr;
    // The state is read from what the marker shows, not from GameParams. The cast relies on
    // MarkerState's values following the page order of the "_Model" controller.
    return static_cast<State>(libao->GetController("_Model")->SelectedIndex());
}

std::string TextOf(const BaseWnd& window, const char* name)
{
    auto* text = window.FindChildAs<engine::GTextField>(name);
    return text ? text->Text() : "<none>";
}

TEST(CollectStarsWnd, MarkersOfferWhatIsReachedAndNotYetClaimed)
{
    engine::MemoryStore save;
    RewardRun run(save);
    Clear(45, 25, 20);
    // Claimed before the window opens. With 25 levels in tier 2 the milestone at 40 is still
    // ahead, so that tier has nothing left to claim.
    GameParams::SetCollectStar(2, 20);
    CollectStarsWnd window;
    window.Open();

    EXPECT_EQ(TextOf(window, "_Label1"), "[color=#1090FF]45[/color]/2400");
    EXPECT_EQ(TextOf(window, "_Label2"), "[color=#0DEC0F]25[/color]/2400");
    EXPECT_EQ(TextOf(window, "_Label3"), "[color=#ff4127]20[/color]/2400");
    EXPECT_EQ(StateOf(window, 1, 20), State::Claimable);
    EXPECT_EQ(StateOf(window, 1, 40), State::Claimable);
    EXPECT_EQ(StateOf(window, 1, 60), State::Ahead);
    // 2380 is the last milestone with a marker: slot 119 times 20.
    EXPECT_EQ(StateOf(window, 1, 2380), State::Ahead);
    EXPECT_EQ(StateOf(window, 2, 20), State::Claimed);
    EXPECT_EQ(StateOf(window, 3, 20), State::Claimable);
    EXPECT_EQ(StateOf(window, 3, 40), State::Ahead);
    EXPECT_EQ(window.Marker(1, 2400), nullptr); // slots 1 to 119 only

    // Markers show their milestone and their tier's coins.
    auto* marker = window.Marker(3, 20);
    EXPECT_EQ(marker->GetChildAs<engine::GTextField>("title")->Text(), "20");
    EXPECT_EQ(marker->GetChildAs<engine::GComponent>("_LibaoCom")->GetChildAs<engine::GTextField>("_Coinlab")->Text(), "30");
    EXPECT_EQ(marker->Y(), 125.0f + 11.0f);

    // Bars fill 6 per level and scroll to the first claimable marker (none: the top).
    auto* panel1 = window.FindChildAs<engine::GComponent>("_Bar1")->GetChildAs<engine::GComponent>("_Panel");
    // 45 levels at 6 units each make 270.
    EXPECT_EQ(panel1->GetChild("bar_v")->Height(), 270.0f);
    // The marker for 20 sits at 136, so a scroll of 96 leaves 40 units visible above it.
    EXPECT_EQ(window.ScrollY(1), 125.0f + 11.0f - 40.0f);
    EXPECT_EQ(window.ScrollY(2), 0.0f);
}

TEST(CollectStarsWnd, AClaimPaysItsTierWhenTheCoinsLandAndStaysClaimed)
{
    engine::MemoryStore save;
    RewardRun run(save);
    Clear(20, 20, 20);
    CollectStarsWnd window;
    window.Open();
    auto* claim = window.Marker(3, 20)->GetChildAs<engine::GComponent>("_LibaoCom")->GetChild("_ClaimBtn");
    run.Tap(*claim);

    // The claim is marked at the tap, while the coins are paid only when they land. No frame has
    // run yet, so the balance is still 0.
    EXPECT_TRUE(GameParams::GetCollectStar(3, 20));
    EXPECT_EQ(run.Coins(), 0);
    window.Claim(3, 20); // a second tap before the coins land pays nothing more
    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), 30);
    EXPECT_EQ(StateOf(window, 3, 20), State::Claimed);

    // Opening again shows that the claimed state comes from the progress and not from the window.
    // Tier 1 keeps its own claim, although the same 20 levels reached both.
    window.Close();
    window.Open();
    EXPECT_EQ(StateOf(window, 3, 20), State::Claimed);
    EXPECT_EQ(StateOf(window, 1, 20), State::Claimable);
}

TEST(CollectStarsWnd, AMilestoneClaimedBeforeTheGameClosedIsPaidAtTheNextStart)
{
    engine::MemoryStore save;
    {
        RewardRun run(save);
        Clear(40, 0, 0);
        CollectStarsWnd window;
        window.Open();
        window.Claim(1, 20);
        window.Claim(1, 40);
        // About 200 ms is too short for either flight to land, so both claims are marked but
        // unpaid when this run ends.
        run.Run(200);
        EXPECT_EQ(run.Coins(), 0);
    }
    {
        // Starting is enough to pay what is owed: no frame runs before the check. Two tier 1
        // claims of 10 coins make 20.
        RewardRun next(save);
        EXPECT_EQ(next.Coins(), 20);
        EXPECT_TRUE(GameParams::GetCollectStar(1, 20));
        EXPECT_TRUE(GameParams::GetCollectStar(1, 40));
    }
    // A third start on the same save still finds 20, so the payment also cleared the debt.
    RewardRun after(save);
    EXPECT_EQ(after.Coins(), 20);
}

// The three counts are passed to Clear, and the claimed pairs are set before anything is asked.
// canClaim is expected both from GameParams and from the markers.
struct ClaimCase {
    int levels, two, three;
    std::vector<std::pair<int, int>> claimed; // (tier, milestone)
    bool canClaim;
};

class CanClaimStar : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(CanClaimStar, IsTrueExactlyWhenAMarkerIsClaimable)
{
    const ClaimCase& c = GetParam();
    engine::MemoryStore save;
    RewardRun run(save);
    Clear(c.levels, c.two, c.three);
    for (auto [tier, milestone] : c.claimed)
        GameParams::SetCollectStar(tier, milestone);
    EXPECT_EQ(GameParams::CanClaimStar(), c.canClaim);

    CollectStarsWnd window;
    window.Open();
    // Milestones up to 60 are enough here because no case clears more than 45 levels. A case with
    // 80 or more would need a longer loop.
    bool anyClaimable = false;
    for (int tier = 1; tier <= 3; ++tier)
        for (int milestone = 20; milestone <= 60; milestone += 20)
            anyClaimable = anyClaimable || StateOf(window, tier, milestone) == State::Claimable;
    EXPECT_EQ(anyClaimable, c.canClaim);
}

// In order: one level short of the first milestone; exactly on it in tier 1 only; everything
// reached but tier 3's 20 claimed; and that one claimed too.
INSTANTIATE_TEST_SUITE_P(
    ByProgress, CanClaimStar,
    ::testing::Values(ClaimCase { 19, 19, 19, {}, false }, ClaimCase { 20, 0, 0, {}, true },
                      ClaimCase { 45, 25, 20, { { 1, 20 }, { 1, 40 }, { 2, 20 } }, true },
                      ClaimCase { 45, 25, 20, { { 1, 20 }, { 1, 40 }, { 2, 20 }, { 3, 20 } }, false }));

TEST(CollectStarsWnd, ClosingRunsTheCallback)
{
    engine::MemoryStore save;
    RewardRun run(save);
    CollectStarsWnd window;
    // A counter rather than a flag, so a callback that ran twice would fail the test.
    int closed = 0;
    window.SetOnClosed([&closed] { ++closed; });
    window.Open();
    run.Tap(*window.FindChild("_CloseBtn"));
    run.Run(500);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(closed, 1);
}

TEST(CollectStarsWnd, ADragScrollsTheBarWithoutClaiming)
{
    engine::MemoryStore save;
    RewardRun run(save);
    Clear(20, 0, 0);
    CollectStarsWnd window;
    window.Open();
    auto* claim = window.Marker(1, 20)->GetChildAs<engine::GComponent>("_LibaoCom")->GetChild("_ClaimBtn");
    const float before = window.ScrollY(1);
    // The touch starts on the claim button itself, so a drag mistaken for a tap would mark the
    // milestone as claimed.
    const engine::Vec2 at = claim->LocalToGlobal({ 10, 10 });
    run.root->TouchBegin(at);
    run.root->TouchMove({ at.x, at.y - 60 });
    // Positions are absolute: the finger ends 300 above its start, not 360. The bar must follow by
    // exactly that much, with no frame run in between.
    run.root->TouchMove({ at.x, at.y - 300 });
    run.root->TouchEnd({ at.x, at.y - 300 });
    EXPECT_EQ(window.ScrollY(1), before + 300.0f);
    EXPECT_FALSE(GameParams::GetCollectStar(1, 20));
}

TEST(LevelRewardWnd, ShowsTheAmountAndPaysItWhenTheCoinsLand)
{
    engine::MemoryStore save;
    RewardRun run(save);
    LevelRewardWnd window;
    window.Open();
    window.SetValue(100);
    EXPECT_EQ(TextOf(window, "title"), "Congratulations!");
    EXPECT_EQ(TextOf(window, "desc"), "You earned 100 diamonds!");
    auto* item = window.FindChildAs<engine::GComponent>("_RewardItem");
    EXPECT_EQ(item->GetChildAs<engine::GTextField>("title")->Text(), "100");

    run.Run(1000);
    run.Tap(*window.FindChild("_ClaimBtn"));
    // The tap alone pays nothing; after some 300 ms the coins are still in flight.
    run.Run(300);
    EXPECT_EQ(run.Coins(), 0);
    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), 100);
    // Were the reward still owed after landing, the next start would pay the 100 a second time.
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
    EXPECT_FALSE(window.IsOpen());
}

TEST(LevelRewardWnd, AGameClosedBeforeTheTapStillPaysTheRewardOnce)
{
    engine::MemoryStore save;
    {
        RewardRun run(save);
        LevelRewardWnd window;
        window.Open();
        window.SetValue(100);
        // The claim button is never tapped. Showing the amount must already have put the reward on
        // record for the next start to pay.
        run.Run(500);
    }
    {
        RewardRun next(save);
        EXPECT_EQ(next.Coins(), 100);
    }
    RewardRun after(save);
    EXPECT_EQ(after.Coins(), 100);
}

// --- Pictures for people to look at

using Language = uirun::ShotLanguage;

class StarPictures : public ::testing::TestWithParam<Language> {};

TEST_P(StarPictures, TheStarCollectionAndTheSeriesRewardAreDrawn)
{
    // Declared before the run, which keeps only a pointer to the rasterizer, so it is destroyed
    // after it.
    engine::FontTextRasterizer text;
    engine::MemoryStore save;
    // The run stores the language by name for the game, while the text context takes the code, so
    // both are set.
    RewardRun run(save, &text, GetParam().name);
    run.root->Context().SetTextLanguage(GetParam().code);
    Clear(67, 44, 23);
    // With 67 levels, tier 1 then shows all three states: 20 claimed, 40 and 60 claimable, 80
    // ahead.
    GameParams::SetCollectStar(1, 20);
    {
        // The scope ends this window before the reward window opens, which keeps it out of the
        // second picture.
        CollectStarsWnd window;
        window.Open();
        run.Run(500);
        uirun::ShootScreen(*run.root, std::string("collect_stars_") + GetParam().code,
                           { { 60, 500, { 255, 208, 104, 255 }, 24, "first tier's bar filled up to 67 stars" },
                             { 60, 750, { 90, 58, 32, 255 }, 24, "first tier's bar empty past 67 stars" } });
    }
    LevelRewardWnd reward;
    reward.Open();
    reward.SetValue(100);
    run.Run(1200);
    uirun::ShootScreen(*run.root, std::string("level_reward_") + GetParam().code,
                       { { 250, 915, { 115, 194, 80, 255 }, 24, "claim button" },
                         { 20, 1200, { 0, 0, 0, 255 }, 8, "dimmed backdrop" } });
}

// GoogleTest allows no hyphen in a test name, so "zh-CHS" becomes "zh". Names must also be unique:
// another language whose code does not start with z would clash with "en".
INSTANTIATE_TEST_SUITE_P(Languages, StarPictures,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" }),
                         [](const auto& info) { return std::string(info.param.code[0] == 'z' ? "zh" : "en"); });

} // namespace
