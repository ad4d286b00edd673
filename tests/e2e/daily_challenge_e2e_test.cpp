// The daily challenge played day after day, through the test driver on its
// stepped clock: day 1 played and paid once, the countdown to midnight, the
// next day's challenge, a skipped day, the end of a cycle, the countdown
// reaching midnight with the window open, and the change of year.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/progress/DailyChallenge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DailyChallengeE2E : public ::testing::Test {
protected:
    void Boot(const char* startTime)
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("_OpenMaxLvKey", 3);
        game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store, .startTime = startTime });
        ASSERT_TRUE(Up("MainWnd", 10.0)) << game->TopWindow();
        ASSERT_TRUE(game->Tap("MainWnd/_ChallengeBtn"));
        ASSERT_TRUE(Up("ChallengeWnd"));
    }
    bool Up(const char* window, double seconds = 3.0)
    {
        return game->RunUntil([&] { return game->TopWindow() == window && game->Interactive(); }, seconds);
    }
    // Away to home and back: the window reads the cycle again.
    void Reopen()
    {
        ASSERT_TRUE(game->Tap("ChallengeWnd/_HomeBtn"));
        ASSERT_TRUE(Up("MainWnd"));
        ASSERT_TRUE(game->Tap("MainWnd/_ChallengeBtn"));
        ASSERT_TRUE(Up("ChallengeWnd"));
    }
    // The cycle as stored, as if a challenge was last finished on day of the year `day`.
    void Stored(int day, int index)
    {
        store.SetInt(DailyChallenge::DayKey, day);
        store.SetInt(DailyChallenge::IndexKey, index);
    }
    int Page(const std::string& path, const char* controller) const
    {
        engine::GObject* found = game->Find(path);
        engine::GComponent* component = found ? found->AsComponent() : nullptr;
        engine::Controller* c = component ? component->GetController(controller) : nullptr;
        return c ? c->SelectedIndex() : -1;
    }
    bool Done() const { return Page("ChallengeWnd", "_Model") == 1; }
    std::string Offered() const { return game->TextOf("ChallengeWnd/_OkBtn/desc"); }
    // Days marked done, as the nine buttons show them ("_Model" 1).
    int DaysDone() const
    {
        int done = 0;
        for (int day = 1; day <= 9; ++day)
            done += Page("ChallengeWnd/" + std::to_string(day), "_Model") == 1 ? 1 : 0;
        return done;
    }

    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

TEST_F(DailyChallengeE2E, DayOneIsPlayedAndPaidOnceThenTheNextDayOffersDayTwo)
{
    Boot("2026-01-05T10:00:00");
    EXPECT_FALSE(Done());
    EXPECT_EQ(Offered(), "Level 1");
    EXPECT_EQ(Page("ChallengeWnd/1", "_Model"), 2);

    ASSERT_TRUE(game->Tap("ChallengeWnd/_OkBtn"));
    PlayBoard board(*game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    EXPECT_EQ(game->Find("ChallengeWnd"), nullptr) << "the board takes over";
    EXPECT_EQ(game->TextOf("GameWnd/title"), "Level 1");
    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(Up("GameOverWnd", 5.0));
    EXPECT_EQ(game->TextOf("GameOverWnd/_CoinLab"), "25");
    EXPECT_EQ(game->TextOf("GameOverWnd/_NextBtn"), "Done");
    ASSERT_TRUE(game->Tap("GameOverWnd/_NextBtn"));
    ASSERT_TRUE(Up("ChallengeWnd", 5.0)) << game->TopWindow();
    EXPECT_EQ(PlayBoard::Window(), nullptr);
    EXPECT_EQ(MessageSender::CoinCount(), 25);
    EXPECT_TRUE(Done());
    EXPECT_EQ(DaysDone(), 1);
    EXPECT_EQ(game->TextOf("ChallengeWnd/_TimeBtn/descLab").substr(0, 5), "13:59") << "to midnight";

    Reopen();
    EXPECT_TRUE(Done());
    EXPECT_EQ(MessageSender::CoinCount(), 25) << "paid once";

    game->SetLocalTime("2026-01-06T09:00:00");
    Reopen();
    EXPECT_FALSE(Done());
    EXPECT_EQ(Offered(), "Level 2");
    EXPECT_EQ(DaysDone(), 1);
}

TEST_F(DailyChallengeE2E, ASkippedDayStartsTheCycleAgainAndItsIndexIsStoredOnlyByThePlay)
{
    Stored(4, 4); // day 4 of the cycle finished on 4 January
    Boot("2026-01-06T09:00:00");
    EXPECT_EQ(Offered(), "Level 1");
    EXPECT_EQ(DaysDone(), 0);
    EXPECT_EQ(store.GetInt(DailyChallenge::IndexKey), 4);
    DailyChallenge::DoneChallenge();
    EXPECT_EQ(store.GetInt(DailyChallenge::IndexKey), 1);
}

TEST_F(DailyChallengeE2E, AfterDayNineTheNextDayStartsANewCycle)
{
    Stored(5, 9); // the ninth day finished today
    Boot("2026-01-05T18:00:00");
    EXPECT_TRUE(Done());
    EXPECT_EQ(DaysDone(), 9);
    game->SetLocalTime("2026-01-06T08:00:00");
    Reopen();
    EXPECT_FALSE(Done());
    EXPECT_EQ(Offered(), "Level 1");
    EXPECT_EQ(DaysDone(), 0);
    EXPECT_EQ(DailyChallenge::GetChallengeReward(), 25);
}

TEST_F(DailyChallengeE2E, TheCountdownReachingMidnightOpensTheNextDayWithoutReopening)
{
    Stored(5, 3);
    Boot("2026-01-05T23:59:50");
    ASSERT_TRUE(Done());
    ASSERT_TRUE(game->RunUntil([&] { return !Done(); }, 12.0));
    EXPECT_EQ(Offered(), "Level 4");
    EXPECT_EQ(DaysDone(), 3);
}

TEST_F(DailyChallengeE2E, DaysAreCountedAcrossTheNewYear)
{
    Stored(365, 4); // day 4 of the cycle finished on 31 December 2026
    Boot("2027-01-01T09:00:00");
    EXPECT_FALSE(Done());
    EXPECT_EQ(Offered(), "Level 5") << "31 December -> 1 January is the next day";
    EXPECT_EQ(DaysDone(), 4);

    Stored(364, 4); // 30 December: 31 December and 1 January were skipped
    game->SetLocalTime("2027-01-02T09:00:00");
    Reopen();
    EXPECT_EQ(Offered(), "Level 1");
    EXPECT_EQ(DaysDone(), 0);

    Stored(365, 9); // a cycle completed on the last day of the year
    Reopen();
    game->SetLocalTime("2027-01-01T09:00:00");
    Reopen();
    EXPECT_EQ(Offered(), "Level 1") << "a new cycle, not day index 9";
    EXPECT_EQ(DailyChallenge::GetChallengeRewardKind(), DailyChallenge::KindCoins);
}

} // namespace
