/*
 * Drives the static GameParams through a run with an in-memory store, small theme tables and a
 * message bus that records what is sent. A test may put values into the store first, then calls
 * Init(), which loads them, and then checks three things: what the getters answer, which messages
 * went out, and which text the store holds. Some values go through the buffered preferences and
 * reach the store with a flush, others are written straight away, so the tests read the store in
 * two ways: Saved() flushes first, Store() does not.
 */
#include "game/progress/GameParams.h"

#include "engine/core/Log.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/Messages.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/progress/ProgressStorage.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Backgrounds 12, 13, 14 and frames 1, 2, 3.
constexpr const char* kThemes = "caption\n_ID\t_Res\t_SmallRes\t_Type\t_Song\n"
                                "1\tk1\tk1s\t0\t0\n2\tk2\tk2s\t0\t5\n3\tk3\tk3s\t0\t12\n"
                                "12\tb12\tb12s\t1\t0\n13\tb13\tb13s\t1\t0\n14\tb14\tb14s\t1\t0\n";

// Stands in for the task, coin and game modules: records what GameParams sends
// and answers QueryCoins with `coins`.
struct Bus {
    // Watched messages are recorded and answered here. The QueryCoins handler reads coins when it
    // is asked, so a test can set the balance after the run is built; as it holds this, a Bus must
    // stay where it was made.
    Bus()
    {
        recorder.Watch<MessageId::TaskProgress>([](TaskProgressMessage&) { return IntResult::False(); });
        recorder.Watch<MessageId::TipsChanged>();
        recorder.Watch<MessageId::SpendCoins>([](IntMessage&) { return IntResult::True(); });
        recorder.Watch<MessageId::QueryCoins>([this](SignalMessage&) { return IntResult::Create(coins); });
    }

    // "task <kind> <amount> set|unset", "tips", "spend <amount>", in order.
    std::vector<std::string> Seen() const
    {
        // QueryCoins gets no line, so the lists compared in the tests show what was changed or
        // announced, not what was asked.
        std::vector<std::string> lines;
        // The leading :: is needed: inside Bus the plain name means this method, not the
        // recorder's type.
        for (const ::Seen& seen : recorder.All()) {
            if (seen.id == MessageId::TaskProgress)
                lines.push_back("task " + std::to_string(seen.ints[0]) + " " + std::to_string(seen.ints[1])
                                + (seen.ints[2] ? " set" : " unset"));
            else if (seen.id == MessageId::TipsChanged)
                lines.push_back("tips");
            else if (seen.id == MessageId::SpendCoins)
                lines.push_back("spend " + std::to_string(seen.ints[0]));
        }
        return lines;
    }

    // Nothing here subtracts from coins: SpendCoins is answered with True and the balance stays as
    // the test set it.
    MessageRecorder recorder;
    int coins = 0;
};

// One run of the game with the progress store's collaborators.
struct ProgressRun {
    // Without a store the run keeps its values in its own memoryStore; given one, it starts from
    // what an earlier run saved.
    explicit ProgressRun(engine::KeyValueStore* store = nullptr) : run(store)
    {
        prefs = run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        run.resources.SetText("cfg/Levels", Lines(3000));
        run.resources.SetText("cfg/SpecialLevels", Lines(46));
        run.resources.SetText("cfg/Theme", kThemes);
    }

    // Makes one level per line. The break goes before every line but the first, so 3000 lines do
    // not end in an empty one that could count as a level.
    static std::string Lines(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i ? "\n" : "") + std::string("Pieces_6_A,Pieces_8_B,Pieces_12_C");
        return text;
    }

    // The store's text under `key` once the buffered preferences were written.
    std::string Saved(const std::string& key)
    {
        // Without the flush a buffered value would still be missing from the store. The "<absent>"
        // text tells a key that was never written from one with other text.
        prefs->FlushNow();
        return run.store.GetString(key).value_or("<absent>");
    }

    ComponentRun run;
    PoolManager pools;
    MessageDispatcher dispatcher;
    PlayerPrefsMgr* prefs = nullptr;
    // Kept last: members are built in this order and destroyed in reverse, so the bus comes after
    // the dispatcher and goes before it.
    Bus bus;
};

class GameParamsTest : public ::testing::Test {
protected:
    // Not part of the fixture's set-up, because some tests must fill the store before the values
    // are loaded. Clearing the recorder keeps messages sent while loading out of the later checks.
    void Init()
    {
        GameParams::Init();
        game.bus.recorder.Clear();
    }
    std::vector<std::string> Seen() { return game.bus.Seen(); }
    engine::MemoryStore& Store() { return game.run.memoryStore; }

    ProgressRun game;
};

// The store keys that a start with nothing saved must leave unwritten; a new key belongs here to
// be covered by that check.
const char* const kEveryKey[] = {
    "_OpenMaxLvKey",  "_KeyStarLv",     "_KeySpecialLv",  "_KeyThemeBg",    "_KeyThemeKuang", "_KeyOpenSpecialPuzzle",
    "_KeySpecialPuzzleRewards", "KEY_FREE_TIP", "_CollectStars1", "_CollectStars2", "_CollectStars3",
};

TEST_F(GameParamsTest, AFreshInstallStartsFromTheDefaultsAndWritesNothing)
{
    Init();
    EXPECT_EQ(GameParams::_MaxLv(), 3000);
    EXPECT_EQ(GameParams::_TipNum(), 3);
    // The defaults are the first rows of their type in kThemes: 12 for the backgrounds, 1 for the
    // frames. Both count as owned, hence the 1 from OpenBgNum and OpenKuangNum.
    EXPECT_EQ(GameParams::GetThemeBg(), 12);
    EXPECT_EQ(GameParams::GetThemeKuang(), 1);
    EXPECT_EQ(GameParams::OpenBgNum(), 1);
    EXPECT_EQ(GameParams::OpenKuangNum(), 1);
    EXPECT_EQ(GameParams::GetStar(0), 0);
    EXPECT_EQ(GameParams::GetStar(2999), 0);
    EXPECT_EQ(GameParams::_OpenMaxLv(), 0);
    EXPECT_FALSE(GameParams::CanClaimStar());
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(0), 0);
    EXPECT_EQ(GameParams::GetOpenSpecialPuzzle(0), 0);
    // Flushed first, as a default waiting in the buffer would otherwise go unnoticed.
    game.prefs->FlushNow();
    for (const char* key : kEveryKey)
        EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(GameParamsTest, OnlyABetterClearIsSaved)
{
    Init();
    GameParams::SetStar(4, 2);
    // The first clear of level 4 is a new furthest level and sends messages; they are dropped so
    // that the next two calls, one worse and one equal, can be seen to send none.
    game.bus.recorder.Clear();
    GameParams::SetStar(4, 1);
    GameParams::SetStar(4, 2);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(GameParams::GetStar(4), 2);
    EXPECT_EQ(game.Saved("_KeyStarLv"), R"({"keys":[4],"values":[2]})");

    GameParams::SetStar(4, 3);
    EXPECT_EQ(GameParams::GetStar(4), 3);
    EXPECT_TRUE(Seen().empty()); // not a new furthest level
    EXPECT_EQ(game.Saved("_KeyStarLv"), R"({"keys":[4],"values":[3]})");
}

TEST_F(GameParamsTest, ANewFurthestLevelOpensTheNextAndReportsTaskProgress)
{
    Init();
    // With level 2 as the furthest open one, clearing index 4 moves it to 4 + 1 = 5 and sends
    // three task messages.
    GameParams::Set_OpenMaxLv(2);
    GameParams::SetStar(4, 1);
    EXPECT_EQ(GameParams::_OpenMaxLv(), 5);
    const std::vector<std::string> expected { "task 17 1 set", "task 4 1 set", "task 19 1 set" };
    EXPECT_EQ(Seen(), expected);
    // Buffered: in the store only once the preferences are written.
    EXPECT_FALSE(Store().GetInt("_OpenMaxLvKey"));
    game.prefs->FlushNow();
    EXPECT_EQ(Store().GetInt("_OpenMaxLvKey"), 5);

    game.bus.recorder.Clear();
    // Level 1 lies below the furthest open level: its stars are saved, but nothing opens and no
    // task hears of it. The saved keys read 4, 1 because the map keeps the order of insertion and
    // does not sort.
    GameParams::SetStar(1, 3);
    EXPECT_EQ(GameParams::GetStar(1), 3);
    EXPECT_EQ(GameParams::_OpenMaxLv(), 5);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(game.Saved("_KeyStarLv"), R"({"keys":[4,1],"values":[1,3]})");
}

TEST_F(GameParamsTest, EverythingComesBackInTheNextRun)
{
    Init();
    GameParams::SetStar(7, 3);
    GameParams::SetSpecialStar(16, 2);
    GameParams::SetThemeBg(13, 2);
    GameParams::AddThemeKuang(3, 1);
    GameParams::SetOpenSpecialPuzzle(4, 9);
    GameParams::DoneSpecialPuzzleRewards(5);
    GameParams::SetTips(2);
    GameParams::SetCollectStar(2, 20);
    game.prefs->FlushNow();

    // The second run works on a copy of the flushed store, so whatever it knows must have come
    // from the saved text.
    engine::MemoryStore saved = Store();
    ProgressRun next(&saved);
    EXPECT_EQ(GameParams::GetStar(7), 0); // a fresh run knows nothing before Init
    GameParams::Init();
    EXPECT_EQ(GameParams::GetStar(7), 3);
    // Clearing level 7 opened level 8.
    EXPECT_EQ(GameParams::_OpenMaxLv(), 8);
    EXPECT_EQ(GameParams::GetSpecialStar(16, 0), 2);
    EXPECT_EQ(GameParams::GetThemeBg(), 13);
    EXPECT_EQ(GameParams::OpenBgNum(), 2);
    EXPECT_EQ(GameParams::OpenKuangNum(), 2);
    EXPECT_EQ(GameParams::GetOpenSpecialPuzzle(4), 9);
    // A taken reward is stored as -1 in place of the star sum. Series 1 below still shows its sum,
    // the 2 stars of level 16.
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(5), -1);
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(1), 2);
    // SetTips adds to the count: the 3 tips of a fresh install and 2 more.
    EXPECT_EQ(GameParams::free_tip(), 5);
    EXPECT_TRUE(GameParams::GetCollectStar(2, 20));
    EXPECT_FALSE(GameParams::GetCollectStar(1, 20));
}

TEST_F(GameParamsTest, TheCurrentLevelIsAlwaysALevelIndex)
{
    Init();
    GameParams::Set_CurLv(7);
    EXPECT_EQ(GameParams::_CurLv(), 7);
    std::set<int> drawn;
    // Values from 3000 up, and -1, name no level, so one is drawn at random.
    for (int value : { 3000, 5000, 65535, 70000, -1 }) {
        for (int i = 0; i < 10; ++i) {
            GameParams::Set_CurLv(value);
            EXPECT_LT(GameParams::_CurLv(), 3000) << value;
            drawn.insert(GameParams::_CurLv());
        }
    }
    // Fifty draws from 3000 levels give more than ten different ones; a fixed or clamped result
    // would give far fewer.
    EXPECT_GT(drawn.size(), 10u);

    const struct {
        int level;
        int picture;
    } pictures[] = { { 0, 1 }, { 109, 110 }, { 110, 1 }, { 2999, 30 } };
    for (const auto& p : pictures) {
        GameParams::Set_CurLv(p.level);
        EXPECT_EQ(GameParams::_CurLvImg(), p.picture) << p.level;
    }
}

TEST_F(GameParamsTest, HintsUseFreeTipsFirstThenCoins)
{
    // Set before Init(), which reads the count from the store.
    Store().SetInt("KEY_FREE_TIP", 1);
    Init();
    game.bus.coins = 120;
    EXPECT_EQ(GameParams::_TipNum(), 3);

    GameParams::UseTip(1);
    EXPECT_EQ(GameParams::free_tip(), 0);
    EXPECT_EQ(Store().GetInt("KEY_FREE_TIP"), 0); // straight to the store
    EXPECT_EQ(Seen(), std::vector<std::string> { "tips" });

    game.bus.recorder.Clear();
    // No free tip is left, so the hint is paid with 50 of the 120 coins. The free count stays at
    // 0, not below, and no tips message goes out.
    GameParams::UseTip(1);
    EXPECT_EQ(GameParams::free_tip(), 0);
    EXPECT_EQ(Seen(), std::vector<std::string> { "spend 50" });

    game.bus.recorder.Clear();
    GameParams::SetTips(2);
    EXPECT_EQ(GameParams::free_tip(), 2);
    EXPECT_EQ(Store().GetInt("KEY_FREE_TIP"), 2);
    EXPECT_EQ(Seen(), std::vector<std::string> { "tips" });
}

TEST_F(GameParamsTest, SpecialClearsOpenTheSeriesUpToItsLastLevel)
{
    Init();
    GameParams::SetSpecialMaxLv(31);
    // The series starts at 26 and has 5 levels, 26 to 30. None is cleared yet, so its first level
    // is the open one.
    GameParams::SetOpenSpecialMaxLv(26, 5);
    EXPECT_EQ(GameParams::_OpenSpecialMaxLv(), 26);
    EXPECT_EQ(GameParams::_CurSpecialLv(), 26);

    GameParams::SetSpecialStar(26, 3);
    GameParams::SetSpecialStar(28, 1);
    GameParams::SetOpenSpecialMaxLv(26, 5); // the gap at 27 does not stop the scan
    // One past the highest cleared level of the series, 28 + 1, even though 27 was never cleared.
    EXPECT_EQ(GameParams::_OpenSpecialMaxLv(), 29);
    EXPECT_EQ(GameParams::_CurSpecialLv(), 29);

    for (int level : { 27, 29, 30 })
        GameParams::SetSpecialStar(level, 2);
    // The open level stops at 26 + 5 - 1 = 30, although SetSpecialMaxLv allowed 31.
    EXPECT_EQ(GameParams::_OpenSpecialMaxLv(), 30); // clearing 30 does not open 31
    GameParams::SetOpenSpecialMaxLv(26, 5);
    EXPECT_EQ(GameParams::_OpenSpecialMaxLv(), 30);
    EXPECT_EQ(game.Saved("_KeySpecialLv"), R"({"keys":[26,28,27,29,30],"values":[3,1,2,2,2]})");
}

TEST_F(GameParamsTest, SpecialStarsKeepTheBestAndFeedTheSeriesSums)
{
    Init();
    GameParams::SetSpecialStar(21, 2);
    GameParams::SetSpecialStar(21, 1);
    GameParams::SetSpecialStar(22, 3);
    GameParams::SetSpecialStar(3, 1);
    EXPECT_EQ(GameParams::GetSpecialStar(21, 0), 2);
    // The sum takes the best result per level: 2 for level 21, where the later 1 is ignored, and 3
    // for level 22. Level 3 counts for series 0.
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(2), 5);
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(0), 1);
    EXPECT_EQ(game.Saved("_KeySpecialPuzzleRewards"), R"({"keys":[0,1,2,3,4,5,6],"values":[1,0,5,0,0,0,0]})");

    GameParams::DoneSpecialPuzzleRewards(2);
    // Three more stars in a series whose reward is taken must not turn the -1 back into a sum, or
    // the reward could be claimed twice.
    GameParams::SetSpecialStar(23, 3);
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(2), -1); // a taken reward stays taken
    EXPECT_EQ(game.Saved("_KeySpecialPuzzleRewards"), R"({"keys":[0,1,2,3,4,5,6],"values":[1,0,-1,0,0,0,0]})");

    // A level never cleared answers the caller's default, narrowed to a signed byte.
    EXPECT_EQ(GameParams::GetSpecialStar(40, -1), -1);
    // 300 does not fit a signed byte: 300 - 256 = 44.
    EXPECT_EQ(GameParams::GetSpecialStar(40, 300), 44);
}

TEST_F(GameParamsTest, StarMilestonesAreMultiplesOfTwentyPerTier)
{
    Init();
    // Levels 0 to 19 get 3 stars, 20 to 24 get 2 and 25 to 44 get 1. A tier counts the levels with
    // at least that many stars: 45, 25 and 20.
    for (int level = 0; level < 45; ++level)
        GameParams::SetStar(level, level < 20 ? 3 : level < 25 ? 2 : 1);
    EXPECT_EQ(GameParams::GetSumStar(1), 45);
    EXPECT_EQ(GameParams::GetSumStar(2), 25);
    EXPECT_EQ(GameParams::GetSumStar(3), 20);

    // The multiples of 20 within those sums: 20 and 40 of 45, 20 of 25, and 20 of 20, so reaching
    // the number exactly is enough. CanClaimStar() has to hold before each claim and fail after
    // the last.
    const std::pair<int, int> milestones[] = { { 1, 20 }, { 1, 40 }, { 2, 20 }, { 3, 20 } };
    for (const auto& [tier, milestone] : milestones) {
        EXPECT_TRUE(GameParams::CanClaimStar()) << tier << "/" << milestone;
        EXPECT_FALSE(GameParams::GetCollectStar(tier, milestone));
        GameParams::SetCollectStar(tier, milestone);
        EXPECT_TRUE(GameParams::GetCollectStar(tier, milestone));
    }
    EXPECT_FALSE(GameParams::CanClaimStar());
    EXPECT_FALSE(GameParams::GetCollectStar(1, 60));
    EXPECT_TRUE(GameParams::GetCollectStar(7, 20)); // any other tier is tier 3

    GameParams::SetCollectStar(1, 20); // claimed already: nothing changes
    // Straight to the store, no flush needed.
    EXPECT_EQ(Store().GetString("_CollectStars1"), R"({"keys":[20,40],"values":[1,1]})");
    EXPECT_EQ(Store().GetString("_CollectStars3"), R"({"keys":[20],"values":[1]})");
}

TEST_F(GameParamsTest, SelectingAThemeResetsTheOthersOfTheTable)
{
    Init();
    // Status 2 is the theme in use and 1 is merely owned: choosing 13 sets 12 back from 2 to 1.
    GameParams::SetThemeBg(13, 2);
    EXPECT_EQ(GameParams::GetThemeBg(), 13);
    EXPECT_EQ(GameParams::OpenBgNum(), 2);
    EXPECT_EQ(game.Saved("_KeyThemeBg"), R"({"keys":[12,13],"values":[1,2]})");

    // A theme outside the table keeps its status; the first in use, in the
    // order the themes were added, is the one shown.
    GameParams::SetThemeKuang(99, 2);
    // Selecting 2 resets the other themes of the table, and 99 is not among them. Both end with
    // status 2, and 99 is shown because it was added earlier.
    GameParams::SetThemeKuang(2, 2);
    EXPECT_EQ(GameParams::GetThemeKuang(), 99);
    EXPECT_EQ(game.Saved("_KeyThemeKuang"), R"({"keys":[1,99,2],"values":[1,2,2]})");
}

TEST_F(GameParamsTest, ARandomThemeIsOneNotOwnedUntilAllAre)
{
    Init();
    // With 12 and 13 owned, 14 is the single one left, so the random choice has a known result. It
    // is also put in use, which sets 12 back to 1.
    GameParams::SetThemeBg(13, 1);
    EXPECT_EQ(GameParams::RandomThemeBg(), 14);
    EXPECT_EQ(GameParams::GetThemeBg(), 14);
    EXPECT_EQ(game.Saved("_KeyThemeBg"), R"({"keys":[12,13,14],"values":[1,1,2]})");

    EXPECT_EQ(GameParams::RandomThemeBg(), -1);
    EXPECT_EQ(game.prefs->PendingCount(), 0u); // nothing written
    EXPECT_EQ(GameParams::OpenBgNum(), 3);

    std::set<int> frames;
    // Frame 1 is owned from the start. Two draws must give 2 and 3, in either order, hence the
    // set; a third finds none left and answers -1.
    for (int i = 0; i < 2; ++i)
        frames.insert(GameParams::RandomThemeKuang());
    EXPECT_EQ(frames, (std::set<int> { 2, 3 }));
    EXPECT_EQ(GameParams::RandomThemeKuang(), -1);
}

TEST_F(GameParamsTest, AddingAnOwnedThemeChangesNothing)
{
    Init();
    GameParams::SetThemeBg(13, 2);
    // Empties the buffer, so that a pending write at the end can only come from the two refused
    // calls.
    game.prefs->FlushNow();
    engine::LogCapture log;
    GameParams::AddThemeBg(13, 1);
    // Status 2 would put 12 in use if the call were accepted. It is refused like the one before,
    // with one log line, and 13 stays.
    GameParams::AddThemeBg(12, 2);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(GameParams::GetThemeBg(), 13);
    EXPECT_EQ(game.prefs->PendingCount(), 0u);
}

TEST_F(GameParamsTest, UnparsableStoredMapsFallBackAndAreKeptAside)
{
    // Four ways for a stored map to be unreadable, spread over keys read through the buffer and
    // keys read straight from the store.
    const struct {
        const char* key;
        const char* text;
    } bad[] = {
        { "_KeyStarLv", "{not json" },                       // buffered read
        { "_KeyThemeBg", "[12,2]" },                         // not an object
        { "_KeySpecialPuzzleRewards", R"({"keys":[1]})" },   // straight read, a list missing
        { "_CollectStars2", R"({"keys":["a"],"values":[1]})" }, // not integers
    };
    for (const auto& b : bad)
        Store().SetString(b.key, b.text);

    // Set up before Init(), because loading the maps is what logs the complaints.
    engine::LogCapture log;
    Init();
    EXPECT_EQ(GameParams::GetStar(0), 0);
    EXPECT_EQ(GameParams::GetThemeBg(), 12);
    EXPECT_EQ(GameParams::GetSpecialPuzzleRewards(1), 0);
    EXPECT_FALSE(GameParams::CanClaimStar());
    for (const auto& b : bad) {
        // Loading copies the bad text to a backup key and leaves the original alone, so a start by
        // itself loses nothing.
        EXPECT_EQ(Store().GetString(ProgressStorage::BackupKey(b.key)), b.text) << b.key;
        EXPECT_EQ(Store().GetString(b.key), b.text) << "untouched until the map changes: " << b.key;
        EXPECT_TRUE(log.Contains(std::string(b.key) + "，原文保存在 " + b.key + ".bad")) << b.key;
    }

    // The first change replaces the bad text with a new map that holds just this level, while the
    // backup keeps the old text.
    GameParams::SetStar(3, 2);
    EXPECT_EQ(game.Saved("_KeyStarLv"), R"({"keys":[3],"values":[2]})");
    EXPECT_EQ(Store().GetString("_KeyStarLv.bad"), "{not json");
}

TEST_F(GameParamsTest, StoredMapsPairTheShorterListAndEmptyTextIsTheDefault)
{
    // Three keys but two values: 1 pairs with 3, 2 with 2, and level 3 has no partner, so it reads
    // as never cleared. Unlike a missing list, this is accepted without a log line.
    Store().SetString("_KeyStarLv", R"({"keys":[1,2,3],"values":[3,2]})");
    Store().SetString("_KeyThemeKuang", "");
    engine::LogCapture log;
    Init();
    EXPECT_EQ(GameParams::GetStar(1), 3);
    EXPECT_EQ(GameParams::GetStar(2), 2);
    EXPECT_EQ(GameParams::GetStar(3), 0);
    EXPECT_EQ(GameParams::GetThemeKuang(), 1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Store().HasKey("_KeyThemeKuang.bad"));
}

} // namespace
