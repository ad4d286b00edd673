/*
 * Tests the difficulty window in two layers: first its static rules as tables of stars against
 * difficulty, then the window itself, driven by taps and stepped time. The fixture opens one
 * window in a HomeRun, shows a level with a callback and lets the opening play out before a test
 * looks at it. StartLevel messages are read from the run's log and callback results from `calls`,
 * which lets a test check the order: window closed, level started, callback made. Saved stars have
 * to be set before the level is shown.
 */
#include "game/screens/DiffLevelWnd.h"

#include "game/config/PtLevels.h"
#include "game/puzzle/PieceLayout.h"

#include "game/screens/support/HomeRun.h"

#include <gtest/gtest.h>

namespace {

using homerun::Page;
using homerun::TextOf;

// A star count says how many difficulties are cleared, so difficulty d is locked while stars < d.
// The preselected one is the next to clear, held at 2: with 1 star, 0 and 1 are open and 1 is
// preselected; with 3 stars there is no fourth, so it stays 2.
TEST(DiffLevelRules, LockAndPreselectionFollowTheStars)
{
    struct Case {
        int stars;
        bool locked[3];
        int preselected; // the one difficulty preselected
    };
    const Case cases[] = {
        { 0, { false, true, true }, 0 },
        { 1, { false, false, true }, 1 },
        { 2, { false, false, false }, 2 },
        { 3, { false, false, false }, 2 },
    };
    for (const Case& c : cases) {
        // All three difficulties are asked for each star count, so a rule that preselects two at
        // once fails as well as one that picks the wrong one.
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(DiffLevelWnd::Locked(d, c.stars), c.locked[d]) << "stars " << c.stars << " difficulty " << d;
            EXPECT_EQ(DiffLevelWnd::Preselected(d, c.stars), d == c.preselected) << "stars " << c.stars << " difficulty " << d;
        }
        EXPECT_EQ(DiffLevelWnd::DefaultDifficulty(c.stars), c.preselected) << c.stars;
    }
}

// The count shown is what the board cuts: four layouts' names say otherwise.
TEST(DiffLevelRules, PieceCountsAreWhatTheLayoutCuts)
{
    // The last two rows are names without a usable number: they count as 0 pieces instead of
    // failing.
    const std::pair<const char*, int> cases[] = {
        { "Pieces_16_G", 16 }, { "Pieces_6_A", 4 },  { "Pieces_12_V", 10 }, { "Pieces_19_W", 18 },
        { "Pieces_32_P", 26 }, { "Pieces_40_A", 40 }, { "Pieces_x_A", 0 },   { "", 0 },
    };
    for (const auto& [name, count] : cases)
        EXPECT_EQ(PieceLayout::PieceCountOf(name), count) << name;
}

class DiffLevelWndTest : public ::testing::Test {
protected:
    void Show(int level, int kind = DiffLevelWnd::KindMain)
    {
        // May be called again on the same window. A failed ASSERT in here leaves this helper but
        // not the test that called it.
        window.Open();
        window.ShowLevel(level, kind, [this](bool started) {
            calls.push_back(started);
            // Notes how many starts were logged when the callback ran, so a test can tell whether
            // the message came before it.
            startsAtCallback = game.log->Count(MessageId::StartLevel);
        });
        game.Run(600);
        ASSERT_TRUE(window.IsOpen());
    }
    engine::GButton& Item(int difficulty) { return *window.Item(difficulty); }

    // Declared before the window, so the window is destroyed first, while the run it lives in
    // still exists.
    homerun::HomeRun game;
    DiffLevelWnd window;
    std::vector<bool> calls;
    // Stays at -1 if the callback never ran, which differs from a callback that ran before any
    // start (0).
    int startsAtCallback = -1;
};

TEST_F(DiffLevelWndTest, TheButtonsShowTheLevelsStarsAndTheirRules)
{
    for (int stars = 0; stars <= 3; ++stars) {
        homerun::HomeRun run;
        // With 0 stars nothing is written, so that pass covers a level without a saved result.
        if (stars > 0)
            GameParams::SetStar(7, stars);
        DiffLevelWnd diff;
        diff.Open();
        // No time is run after this call: locks, selection and marks must be right as soon as
        // ShowLevel returns.
        diff.ShowLevel(7, DiffLevelWnd::KindMain, {});
        for (int d = 0; d < 3; ++d) {
            engine::GButton& item = *diff.Item(d);
            const bool locked = DiffLevelWnd::Locked(d, stars);
            EXPECT_EQ(Page(item, "_Lock"), locked ? 1 : 0) << stars << "/" << d;
            EXPECT_EQ(item.Touchable(), !locked) << stars << "/" << d;
            EXPECT_EQ(item.Selected(), DiffLevelWnd::Preselected(d, stars)) << stars << "/" << d;
            // Done needs more stars than d, open needs at least d: with 1 star, Normal is done and
            // Hard is open but not done.
            EXPECT_EQ(Page(item, "_Done"), stars > d ? 1 : 0) << stars << "/" << d;
        }
        EXPECT_EQ(diff.ChosenDifficulty(), DiffLevelWnd::DefaultDifficulty(stars));
    }
}

TEST_F(DiffLevelWndTest, ItShowsTheTitleNamesRewardsAndPieces)
{
    Show(0);
    // Levels are indexed from 0 and shown from 1.
    EXPECT_EQ(TextOf(*window.FindChildAs<engine::GComponent>("_BtmPanel"), "title"), "Level 1");
    const char* names[] = { "Normal", "Hard", "Expert" };
    const char* rewards[] = { "15", "20", "25" };
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(Item(d).Title(), names[d]);
        EXPECT_EQ(TextOf(Item(d), "_DescLab"), "Reward");
        EXPECT_EQ(TextOf(Item(d), "num"), rewards[d]);
        const int pieces = PieceLayout::PieceCountOf(PtLevels::GetUnit(0, d));
        // Stops at a count of 0, which an unreadable layout name gives; otherwise the card and the
        // expected text could agree on "0".
        ASSERT_GT(pieces, 0) << d;
        EXPECT_EQ(TextOf(Item(d), "pieces"), std::to_string(pieces)) << d;
        // The card and the button inside it both carry the difficulty, so a tap on either can name
        // it. It must be stored as an int, since any_cast throws for another type.
        EXPECT_EQ(std::any_cast<int>(Item(d).Data()), d);
        EXPECT_EQ(std::any_cast<int>(Item(d).GetChild("_PlayBtn")->Data()), d);
    }
}

// Level 2 at normal is cut by Pieces_6_A into 4 pieces: the card says 4.
TEST_F(DiffLevelWndTest, ItShowsThePiecesTheBoardCutsNotTheLayoutsName)
{
    Show(1);
    // Pins the level table first: with another layout here the 4 below would prove nothing.
    ASSERT_EQ(PtLevels::GetUnit(1, 0), "Pieces_6_A");
    EXPECT_EQ(TextOf(Item(0), "pieces"), "4");
}

// A locked difficulty says what opens it, and the window what its stars count.
TEST_F(DiffLevelWndTest, ALockedDifficultySaysHowItOpens)
{
    Show(0);
    engine::GComponent& panel = *window.FindChildAs<engine::GComponent>("_BtmPanel");
    EXPECT_EQ(TextOf(panel, "_StarsLab"), "One star for each difficulty you clear");
    EXPECT_EQ(TextOf(Item(0), "_LockLab"), "");
    EXPECT_EQ(TextOf(Item(1), "_LockLab"), "Clear it on Normal first");
    EXPECT_EQ(TextOf(Item(2), "_LockLab"), "Clear it on Hard first");

    GameParams::SetStar(0, 1); // cleared at normal: hard opens, expert waits for hard
    // Shown again without closing, so Hard's old lock text has to be cleared, not just left unset.
    Show(0);
    EXPECT_EQ(TextOf(Item(1), "_LockLab"), "");
    EXPECT_EQ(TextOf(Item(2), "_LockLab"), "Clear it on Hard first");
}

TEST_F(DiffLevelWndTest, ASpecialLevelIsNumberedWithinItsSeries)
{
    // The series begins at level 26, so level 28 is shown as 28 - 26 + 1 = 3.
    GameParams::Set_GameShowLvBegin(26);
    GameParams::SetSpecialStar(28, 1);
    Show(28, DiffLevelWnd::KindSpecial);
    EXPECT_EQ(TextOf(*window.FindChildAs<engine::GComponent>("_BtmPanel"), "title"), "Level 3");
    EXPECT_EQ(Page(Item(1), "_Lock"), 0); // its own special stars count
    EXPECT_TRUE(Item(1).Selected());
    const int pieces = PieceLayout::PieceCountOf(PtLevels::GetSpecialUnit(28, 2));
    EXPECT_EQ(TextOf(Item(2), "pieces"), std::to_string(pieces));
}

TEST_F(DiffLevelWndTest, AChoiceStartsTheLevelOnceClosedThenCallsBack)
{
    // Level 5 has 2 stars, which preselects Expert; tapping Hard shows that the tapped card
    // counts, not the default.
    game.Cleared({ 1, 1, 1, 1, 1, 2 });
    Show(5);
    game.Tap(*Item(1).GetChild("_PlayBtn")); // the start button inside the card
    EXPECT_EQ(game.log->Count(MessageId::StartLevel), 0); // not before the window closed
    game.Run(600);
    EXPECT_FALSE(window.IsOpen());
    const auto starts = game.log->Of(MessageId::StartLevel);
    ASSERT_EQ(starts.size(), 1u);
    // Level, difficulty and kind, in that order.
    EXPECT_EQ(starts[0].ints, (std::vector<int> { 5, 1, 0 }));
    EXPECT_EQ(calls, std::vector<bool> { true });
    // One start was already logged when the callback ran, so the message goes out first.
    EXPECT_EQ(startsAtCallback, 1);
}

TEST_F(DiffLevelWndTest, ATappedDifficultyIsTheOnlyOneSelected)
{
    // Three stars open every difficulty and preselect Expert, so the tap has to move the
    // selection.
    game.Cleared({ 3 });
    Show(0, DiffLevelWnd::KindMain);
    ASSERT_TRUE(Item(2).Selected());
    game.Tap(Item(0));
    EXPECT_TRUE(Item(0).Selected());
    EXPECT_FALSE(Item(1).Selected());
    EXPECT_FALSE(Item(2).Selected());
    EXPECT_EQ(window.ChosenDifficulty(), 0);
    game.Run(600);
    ASSERT_EQ(game.log->Count(MessageId::StartLevel), 1);
    EXPECT_EQ(game.log->Of(MessageId::StartLevel)[0].ints, (std::vector<int> { 0, 0, 0 }));
}

TEST_F(DiffLevelWndTest, ALockedDifficultyCannotBeChosen)
{
    Show(3);
    game.Tap(Item(2));
    game.Run(600);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(game.log->Count(MessageId::StartLevel), 0);
}

TEST_F(DiffLevelWndTest, ClosingWithoutAChoiceStartsNothing)
{
    Show(2);
    game.Tap(*window.FindChild("_CloseBtn"));
    game.Run(800);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(game.log->Count(MessageId::StartLevel), 0);
    // Closing without a choice does not call back at all, not even with false.
    EXPECT_TRUE(calls.empty());

    // Reopened, the earlier choice is forgotten; a tap outside starts nothing either.
    Show(2);
    game.Tap(engine::Vec2 { 360, 40 });
    game.Run(800);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(game.log->Count(MessageId::StartLevel), 0);
}

} // namespace
