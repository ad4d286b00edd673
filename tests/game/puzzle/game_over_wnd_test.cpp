// The level-complete window: stars and keys recorded per kind of play, the
// reward by difficulty, the ways on, and the reward paid only when its coins
// land — also when the game closes during the flight.

#include "game/puzzle/GameOverWnd.h"

#include "engine/kv/MemoryStore.h"
#include "engine/res/Texture.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "game/core/MessageResults.h"
#include "game/progress/DailyChallenge.h"
#include "game/progress/GameParams.h"
#include "game/progress/LevelRewardWnd.h"
#include "game/progress/PendingRewards.h"

#include "game/progress/support/RewardRun.h"
#include "game/ui/support/ScreenShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using rewardrun::RewardRun;

// Long enough for eight coins to fly from the panel to the coin counter.
constexpr double kFlightMs = 3000;

// Adds the window under test to a reward run. The save is passed in and not owned, so a test can
// end one run in the middle of something and start another over the same store, as a restarted
// game would.
struct OverRun : RewardRun {
    explicit OverRun(engine::KeyValueStore& save, engine::TextRasterizer* text = nullptr,
                     const std::string& language = "English")
        : RewardRun(save, text, language)
    {
        // The ways on are judged by these messages: the tests read them back through Count, Of and
        // Ids, the last of which also gives their order.
        log->WatchAll<MessageId::StartLevel, MessageId::OpenMainWnd, MessageId::OpenChallengeWnd,
            MessageId::Share, MessageId::PlaySound, MessageId::LeaveLevel>();
        // This request wants an answer, so it gets a handler of its own. Each one is answered with
        // False and still counted, which the Interstitials cases rely on.
        log->Watch<MessageId::ShowInterstitial>([](CallbackMessage&) -> IntResult* { return IntResult::False(); });
    }

    engine::GComponent* UpPanel() const { return window.FindChildAs<engine::GComponent>("_UpPanel"); }
    // Works on controllers of _UpPanel, not of the window, and nothing between the lookups checks
    // for a missing one, so the name must exist there.
    int Page(const char* controller) const { return UpPanel()->GetController(controller)->SelectedIndex(); }
    std::string Text(const char* name) const
    {
        engine::GObject* found = window.FindChild(name);
        if (auto* button = dynamic_cast<engine::GButton*>(found))
            return button->Title();
        auto* text = dynamic_cast<engine::GTextField*>(found);
        return text ? text->Text() : "<none>";
    }
    void TapNext() { Tap(*window.FindChild("_NextBtn")); }
    // The numbers of the latest StartLevel: level, difficulty, and 1 for a special level or 0 for
    // a normal one. With none sent it returns an empty vector, since back() on an empty list is
    // undefined.
    std::vector<int> LastStart() const
    {
        const auto starts = log->Of(MessageId::StartLevel);
        return starts.empty() ? std::vector<int> {} : starts.back().ints;
    }

    // A member of the derived struct is built after the RewardRun base and destroyed before it, so
    // the run outlives the window it drives.
    GameOverWnd window;
};

// Puts the game in the state of having just played a normal level. Call it before Open, which
// records the stars and works out the reward from these values. A special level of -1 is what
// makes the play count as normal.
void PlayNormal(int level, int difficulty)
{
    GameParams::Set_CurLv(level);
    GameParams::Set_CurSpecialLv(-1);
    GameParams::Set_CurStar(static_cast<std::uint8_t>(difficulty));
}

// The same for a special level. Levels are numbered across all series, so level is not an index
// into its own: series 3 with begin 26 and count 5 covers 26 to 30, and level 27 is its second.
void PlaySpecial(int series, int begin, int count, int level, int difficulty)
{
    GameParams::Set_GameShowPage(series);
    GameParams::Set_GameShowLvBegin(begin);
    GameParams::SetSpecialMaxLv(begin + count);
    GameParams::SetOpenSpecialMaxLv(begin, count);
    GameParams::Set_CurSpecialLv(static_cast<std::int16_t>(level));
    GameParams::Set_CurStar(static_cast<std::uint8_t>(difficulty));
}

// Stars are one more than the difficulty, and each step of difficulty adds 5 to a reward of 15:
// difficulty 2 gives 3 stars and 25 coins.
struct NormalClear {
    int difficulty;
    int stars;
    int reward;
};

class NormalClears : public ::testing::TestWithParam<NormalClear> {};

TEST_P(NormalClears, StoreTheStarsShowTheRewardAndStartTheFurthestLevel)
{
    const NormalClear clear = GetParam();
    engine::MemoryStore save;
    OverRun run(save);
    PlayNormal(7, clear.difficulty);
    run.window.Open();

    // Opening the window is enough to store the stars and unlock the next level; no button has
    // been tapped yet. On an empty save, clearing level 7 moves the furthest level to 8.
    EXPECT_EQ(GameParams::GetStar(7), clear.stars);
    EXPECT_EQ(GameParams::_OpenMaxLv(), 8);
    EXPECT_EQ(run.window._Reward(), clear.reward);
    EXPECT_EQ(run.Text("_CoinLab"), std::to_string(clear.reward));
    EXPECT_EQ(run.Text("_NextBtn"), "Next Level");
    EXPECT_EQ(run.Text("_DescLab"), "Complete!");
    EXPECT_EQ(run.Page("_Stars"), clear.stars);
    EXPECT_EQ(run.Page("_Model"), 0);
    EXPECT_EQ(run.log->Count(MessageId::PlaySound), 1);

    run.TapNext();
    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), clear.reward);
    // The next level starts at difficulty 0 whatever difficulty was just played, and the last 0
    // marks it as a normal level.
    EXPECT_EQ(run.LastStart(), (std::vector<int> { 8, 0, 0 }));
    EXPECT_FALSE(run.window.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, NormalClears,
                         ::testing::Values(NormalClear { 0, 1, 15 }, NormalClear { 1, 2, 20 }, NormalClear { 2, 3, 25 }));

TEST(GameOverWnd, AReplayAtALowerDifficultyKeepsTheStarsAndPaysWhatWasPlayed)
{
    engine::MemoryStore save;
    OverRun run(save);
    // Three stars are already stored, while a clear at difficulty 0 is worth one. The stored value
    // must stay the higher of the two, but the reward still follows the difficulty played, hence
    // 15.
    GameParams::SetStar(3, 3);
    PlayNormal(3, 0);
    run.window.Open();
    EXPECT_EQ(GameParams::GetStar(3), 3);
    EXPECT_EQ(run.window._Reward(), 15);
    run.TapNext();
    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), 15);
}

TEST(GameOverWnd, TheRewardIsPaidOnlyWhenTheLastCoinLands)
{
    engine::MemoryStore save;
    OverRun run(save);
    PlayNormal(0, 0);
    run.window.Open();
    run.TapNext();

    // Input is off during the flight, so a second tap could not reach the button. That is why
    // ClaimAndNext is called directly further down: it checks that the claim itself refuses to run
    // twice.
    EXPECT_FALSE(run.window.AcceptsInput());
    // The claim is written down at the tap, before a coin has landed. This pending amount is what
    // lets a later start pay a reward whose flight was cut short.
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 15);
    run.Run(600); // the first coins are still on their way
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_EQ(run.log->Count(MessageId::StartLevel), 0);
    // A second tap while the coins fly claims nothing more.
    run.window.ClaimAndNext();

    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), 15);
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
    EXPECT_EQ(run.log->Count(MessageId::StartLevel), 1);
    // The coins and the settled claim are in the save together, before any flush.
    EXPECT_EQ(save.GetInt(ShopMgr::CoinKey), 15);
    EXPECT_EQ(save.GetInt(PendingRewards::CoinsKey), 0);
}

TEST(GameOverWnd, AGameClosedDuringTheFlightPaysTheClaimAtTheNextStartOnce)
{
    // The store lives outside the inner scopes, so it is all that passes from one run to the next.
    engine::MemoryStore save;
    {
        OverRun run(save);
        PlayNormal(0, 2);
        run.window.Open();
        run.TapNext();
        run.Run(300);
        EXPECT_EQ(run.Coins(), 0);
    } // closed mid-flight: no quit, no flush
    {
        // Starting a run is what settles a claim left behind, so no window is needed here.
        // Difficulty 2 pays 25, and the three stars are there too because they were stored when
        // the window opened.
        RewardRun next(save);
        EXPECT_EQ(next.Coins(), 25);
        EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
        EXPECT_EQ(GameParams::GetStar(0), 3);
    }
    // A third start must find the claim already settled. Were it still pending, this would read
    // 50.
    RewardRun after(save);
    EXPECT_EQ(after.Coins(), 25);
}

TEST(GameOverWnd, AFlightThatLandedLeavesNothingForTheNextStart)
{
    engine::MemoryStore save;
    {
        OverRun run(save);
        PlayNormal(0, 0);
        run.window.Open();
        run.TapNext();
        run.Run(kFlightMs);
    }
    RewardRun next(save);
    // The landing paid 15 and cleared the claim in the earlier run; a claim left standing would
    // make this 30.
    EXPECT_EQ(next.Coins(), 15);
}

// Home leaves the finished level (the play module closes the board and
// opens home): a board left under the home screen would come back on the
// next tab.
TEST(GameOverWnd, HomeClaimsThenLeavesTheLevel)
{
    engine::MemoryStore save;
    OverRun run(save);
    PlayNormal(2, 1);
    run.window.Open();
    run.Tap(*run.window.FindChild("_HomeBtn"));
    run.Run(200);
    // Leaving waits for the coins just as the next level does, so 200 ms after the tap nothing has
    // been sent.
    EXPECT_EQ(run.log->Count(MessageId::LeaveLevel), 0);
    run.Run(kFlightMs);
    EXPECT_EQ(run.Coins(), 20);
    EXPECT_EQ(run.log->Count(MessageId::LeaveLevel), 1);
    EXPECT_EQ(run.log->Count(MessageId::StartLevel), 0);
    EXPECT_FALSE(run.window.IsOpen());
}

// The next level lets go of the picture in the store while this window may
// still be fading out with it: the window keeps it until its content goes.
TEST(GameOverWnd, TheSolvedPictureLivesAsLongAsTheWindowShowsIt)
{
    engine::MemoryStore save;
    OverRun run(save);
    std::shared_ptr<engine::Texture> picture = engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/3.jpg");
    ASSERT_NE(picture, nullptr);
    // A weak pointer watches the picture without keeping it alive, so it can tell when the last
    // owner lets go.
    const std::weak_ptr<engine::Texture> shown = picture;
    // Moved, not copied: the test must keep no reference of its own, or the picture would never
    // expire and the last check could not pass.
    GameParams::Set_IconTex(std::move(picture));
    PlayNormal(2, 1);
    run.window.Open();
    run.Run(200);
    // With the store emptied, the open window is what still holds the picture. Its loader must go
    // on showing that same texture until the window has closed.
    GameParams::Set_IconTex(nullptr);
    ASSERT_FALSE(shown.expired());
    auto* loader = run.window.FindChildAs<engine::GLoader>("_Root");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetTexture(), shown.lock().get());
    run.TapNext();
    run.Run(kFlightMs);
    EXPECT_FALSE(run.window.IsOpen());
    EXPECT_TRUE(shown.expired());
}

TEST(GameOverWnd, ShareSendsShare)
{
    engine::MemoryStore save;
    OverRun run(save);
    PlayNormal(2, 1);
    run.window.Open();
    run.Tap(*run.window.FindChild("_ShareBtn"));
    // Sharing is not a way on: the message goes out once and the window stays open with its reward
    // unclaimed.
    EXPECT_EQ(run.log->Count(MessageId::Share), 1);
    EXPECT_TRUE(run.window.IsOpen());
}

// The expected start is level, difficulty and the special mark, as LastStart returns them.
struct SpecialNext {
    int difficulty;
    std::vector<int> start;
};

class SpecialLevels : public ::testing::TestWithParam<SpecialNext> {};

TEST_P(SpecialLevels, NextPlaysTheSamePictureHarderUntilThreeStars)
{
    engine::MemoryStore save;
    OverRun run(save);
    PlaySpecial(3, 26, 5, 27, GetParam().difficulty);
    run.window.Open();
    EXPECT_EQ(run.Page("_Model"), 1);
    EXPECT_EQ(run.Text("_NextBtn"), "Next Level");
    run.TapNext();
    run.Run(kFlightMs);
    EXPECT_EQ(run.LastStart(), GetParam().start);
}

// Level 27 of series 3 (26..30): 1 star replays it at difficulty 1, 3 stars go on to 28.
INSTANTIATE_TEST_SUITE_P(ByStars, SpecialLevels,
                         ::testing::Values(SpecialNext { 0, { 27, 1, 1 } }, SpecialNext { 1, { 27, 2, 1 } },
                                           SpecialNext { 2, { 28, 0, 1 } }));

TEST(GameOverWnd, CompletingASeriesOpensItsRewardOnceAndMarksItTaken)
{
    engine::MemoryStore save;
    OverRun run(save);
    // Four levels at three stars make 12. Clearing level 25 at difficulty 2 adds the last 3, which
    // gives 15, the full count for five levels, so it is this clear that completes the series.
    for (int level = 21; level <= 24; ++level)
        GameParams::SetSpecialStar(level, 3);
    PlaySpecial(2, 21, 5, 25, 2);
    run.window.Open();

    auto* bar = run.UpPanel()->GetChildAs<engine::GProgressBar>("_Bar");
    EXPECT_EQ(run.window._SeriesStars(), 15);
    EXPECT_EQ(bar->Max(), 15.0f);
    EXPECT_EQ(bar->Value(), 15.0f);
    EXPECT_EQ(run.Page("_Model"), 2);
    EXPECT_EQ(run.Text("_NextBtn"), "Done");
    // The reward window does not come with the level-complete window but a moment later; the 1100
    // ms below outlast that wait.
    EXPECT_EQ(run.window.RewardWnd(), nullptr);

    run.Run(1100);
    ASSERT_NE(run.window.RewardWnd(), nullptr);
    EXPECT_TRUE(run.window.RewardWnd()->IsOpen());
    EXPECT_EQ(run.window.RewardWnd()->_RewrdNum(), 100);
    // -1 marks the series reward as taken. It is set as soon as the reward window shows, so the
    // pending claim is what secures the coins from then on.
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(2), -1);
    // Owed from the moment it shows: closing now still pays it at the next start.
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 100);

    // The next clear in the series shows it complete at once and offers nothing more.
    run.window.RewardWnd()->Close();
    run.window.Close();
    run.Run(100);
    PlaySpecial(2, 21, 5, 22, 0);
    run.window.Open();
    // Once the reward is taken the stars are no longer counted and -1 is reported instead, while
    // the panel stays on the page of a completed series.
    EXPECT_EQ(run.window._SeriesStars(), -1);
    EXPECT_EQ(run.Page("_Model"), 2);
    run.Run(1100);
    // The reward window object is kept from the first time, so the check is that it is not open,
    // not that it is null.
    EXPECT_FALSE(run.window.RewardWnd()->IsOpen());
}

TEST(GameOverWnd, AnIncompleteSeriesShowsItsProgress)
{
    engine::MemoryStore save;
    OverRun run(save);
    // Levels 0 to 3 give 12 stars and level 4 at difficulty 2 adds 3, so the bar stands at 15 of
    // 48, three for each of the 16 levels.
    for (int level = 0; level < 4; ++level)
        GameParams::SetSpecialStar(level, 3);
    PlaySpecial(0, 0, 16, 4, 2);
    run.window.Open();
    auto* bar = run.UpPanel()->GetChildAs<engine::GProgressBar>("_Bar");
    EXPECT_EQ(bar->Value(), 15.0f);
    EXPECT_EQ(bar->Max(), 48.0f);
    EXPECT_EQ(run.Page("_Model"), 1);
    EXPECT_EQ(run.Text("_NextBtn"), "Next Level");
}

// Day 6 of the cycle pays 2 tips. It was finished yesterday, 31 December
// (the run starts on 1 January 2026): today's challenge is the next day's.
TEST(GameOverWnd, ADailyChallengeWithTipsPaysTipsAndOpensTheChallengeWindow)
{
    engine::MemoryStore save;
    OverRun run(save);
    // The day is kept as the day of the year, so 31 December is 365. The index counts from 0, so 5
    // is day 6 of the cycle.
    save.SetInt(DailyChallenge::DayKey, 365);
    save.SetInt(DailyChallenge::IndexKey, 5);
    // -2 marks the play as a daily challenge, where -1 means a normal level.
    GameParams::Set_CurSpecialLv(-2);
    GameParams::Set_CurStar(0);
    const int tips = GameParams::free_tip();
    run.window.Open();

    EXPECT_EQ(save.GetInt(DailyChallenge::IndexKey), 6) << "recorded as played";
    EXPECT_EQ(save.GetInt(DailyChallenge::DayKey), 1);
    EXPECT_EQ(run.UpPanel()->GetChildAs<engine::GTextField>("_CoinLab")->Text(), "2");
    EXPECT_EQ(run.Page("_isTips"), 1);
    EXPECT_EQ(run.window._RewardIcon(), "ui://PT/tishi");
    EXPECT_EQ(run.UpPanel()->GetChildAs<engine::GLoader>("icon")->URL(), "ui://PT/tishi");
    EXPECT_EQ(run.Text("_NextBtn"), "Done");
    EXPECT_FALSE(run.window.FindChild("_HomeBtn")->Visible());
    EXPECT_FALSE(run.window.FindChild("_ShareBtn")->Visible());
    // A daily challenge is not a level of its own, so no stars may end up on level 0.
    EXPECT_EQ(GameParams::GetStar(0), 0);

    run.TapNext();
    run.Run(200);
    EXPECT_EQ(GameParams::free_tip(), tips);
    run.Run(kFlightMs);
    EXPECT_EQ(GameParams::free_tip(), tips + 2);
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_EQ(run.log->Count(MessageId::LeaveLevel), 1);
    EXPECT_EQ(run.log->Count(MessageId::OpenChallengeWnd), 1);
    const std::vector<MessageId> ids = run.log->Ids();
    // Both messages were counted above, so neither search runs to the end and comparing the two
    // positions compares the order of sending.
    EXPECT_LT(std::find(ids.begin(), ids.end(), MessageId::LeaveLevel),
              std::find(ids.begin(), ids.end(), MessageId::OpenChallengeWnd))
        << "the challenge opens over home";
    EXPECT_EQ(run.log->Count(MessageId::StartLevel), 0);
}

TEST(GameOverWnd, TipsClaimedDuringAClosedFlightArePaidAtTheNextStart)
{
    engine::MemoryStore save;
    // Declared outside the inner scope because the count taken in the first run is compared after
    // the second has started.
    int tips = 0;
    {
        OverRun run(save);
        save.SetInt(DailyChallenge::DayKey, 365);
        save.SetInt(DailyChallenge::IndexKey, 8); // day 9: 3 tips
        GameParams::Set_CurSpecialLv(-2);
        tips = GameParams::free_tip();
        run.window.Open();
        run.TapNext();
        run.Run(300);
    }
    RewardRun next(save);
    EXPECT_EQ(GameParams::free_tip(), tips + 3);
    EXPECT_EQ(next.Coins(), 0);
}

// Each pair holds the furthest open level after the clear and the number of ads then asked for.
// The values 5 and 6 sit on either side of the limit.
class Interstitials : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Interstitials, AreAskedForOnClosingPastLevelFive)
{
    engine::MemoryStore save;
    OverRun run(save);
    PlayNormal(GetParam().first - 1, 0); // the clear makes _OpenMaxLv the given value
    run.window.Open();
    ASSERT_EQ(GameParams::_OpenMaxLv(), GetParam().first);
    run.TapNext();
    run.Run(kFlightMs);
    EXPECT_EQ(run.log->Count(MessageId::ShowInterstitial), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(ByFurthestLevel, Interstitials,
                         ::testing::Values(std::pair { 5, 0 }, std::pair { 6, 1 }));

// --- Pictures for people to look at

using Language = uirun::ShotLanguage;

class GameOverPictures : public ::testing::TestWithParam<Language> {};

TEST_P(GameOverPictures, TheLevelCompleteWindowIsDrawn)
{
    engine::FontTextRasterizer text;
    engine::MemoryStore save;
    OverRun run(save, &text, GetParam().name);
    // The language name given to the run and the code the root uses for its text are separate
    // settings, so both are set.
    run.root->Context().SetTextLanguage(GetParam().code);
    std::shared_ptr<engine::Texture> picture = engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/3.jpg");
    ASSERT_NE(picture, nullptr);
    GameParams::Set_IconTex(picture);
    PlayNormal(11, 1);
    run.window.Open();
    run.Run(1600);

    // Each key pixel gives a point, the colour expected there, the tolerance and a name for the
    // failure message.
    uirun::ShootScreen(*run.root, std::string("game_over_") + GetParam().code,
                       { { 250, 1190, { 112, 192, 76, 255 }, 24, "next level button" },
                         { 115, 1190, { 79, 164, 223, 255 }, 24, "home button" },
                         { 190, 300, { 255, 210, 81, 255 }, 24, "first star won" } });
    // The stars have popped in by now.
    EXPECT_EQ(run.UpPanel()->GetChild("star2")->Scale().x, 1.0f);
}

// Test names may hold only letters, digits and underscores, so the hyphen in "zh-CHS" rules the
// code out as a name and a short form is picked by its first letter.
INSTANTIATE_TEST_SUITE_P(Languages, GameOverPictures,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" }),
                         [](const auto& info) { return std::string(info.param.code[0] == 'z' ? "zh" : "en"); });

} // namespace
