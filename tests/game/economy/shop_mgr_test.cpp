/*
 * Drives the shop's coin balance through messages on the bus and checks the answers, the
 * announcements that follow and what ends up in the key-value store. A ShopRun assembles the
 * surroundings and the module, but handlers answer only once Start has initialised it, so a test
 * can seed the store first. Bus notes each announcement together with the balance the preferences
 * held at that moment. Preference writes are buffered, so a test flushes before it reads the store
 * or copies it for a second ShopRun, which plays the next launch.
 */
#include "game/economy/ShopMgr.h"

#include "engine/core/Log.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// January's 31 days and February's 28 put 1 March on day 60; adding 86400.0 seconds gives day 61.
constexpr double kMarch1 = 1772323200.0; // 2026-03-01 00:00, day of the year 60

// Records the balance announcements and task progress, and what the balance
// store held when each announcement arrived.
struct Bus {
    Bus()
    {
        recorder.Watch<MessageId::CoinsChanged>([this](IntMessage&) {
            // Read inside the handler, so it shows whether the new balance was stored before it
            // was announced. The -1 marks a missing key, which a balance of 0 must not be mistaken
            // for.
            storedAtAnnouncement.push_back(PlayerPrefsMgr::GetInt(ShopMgr::CoinKey, -1));
            return IntResult::True();
        });
        recorder.Watch<MessageId::TaskProgress>([](TaskProgressMessage&) { return IntResult::False(); });
    }

    // "coins <balance>" and "task <kind> <amount> set|unset", in order.
    std::vector<std::string> Seen() const
    {
        std::vector<std::string> lines;
        // The leading :: is needed because inside this method plain Seen names the method itself,
        // not the recorder's type.
        for (const ::Seen& seen : recorder.All()) {
            if (seen.id == MessageId::CoinsChanged)
                lines.push_back("coins " + std::to_string(seen.ints[0]));
            else
                lines.push_back("task " + std::to_string(seen.ints[0]) + " " + std::to_string(seen.ints[1])
                                + (seen.ints[2] ? " set" : " unset"));
        }
        return lines;
    }

    MessageRecorder recorder;
    std::vector<int> storedAtAnnouncement;
};

// One run with the shop module made and initialised as the module host does.
struct ShopRun {
    explicit ShopRun(engine::KeyValueStore* store = nullptr, double localEpoch = kMarch1) : run(store)
    {
        // The clock must be right before Start, because initialising the module already writes the
        // current day to the store.
        run.clock.SetLocalEpochSeconds(localEpoch);
        // The host owns the component; prefs is only a borrowed pointer for flushing and counting
        // pending writes.
        prefs = run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
    }

    // Kept apart from the constructor so that a test can fill the store, or send messages nobody
    // answers yet, before the module comes up.
    void Start() { shop.Init(); }

    // Members are built from top to bottom and destroyed in reverse, so the shop is made last and
    // goes first, while the dispatcher, pools and preferences still exist.
    ComponentRun run;
    PoolManager pools;
    MessageDispatcher dispatcher;
    PlayerPrefsMgr* prefs = nullptr;
    Bus bus;
    ShopMgr shop;
};

// A null result means that no handler answered. It becomes -999 so that it cannot pass for 0, the
// answer of a refusal.
int Answer(IMessageResult* result) { return result ? result->AsInt() : -999; }

class ShopMgrTest : public ::testing::Test {
protected:
    // The balance goes straight into the backing store before Init, so the module meets it as it
    // would a saved game.
    void StartWith(int coins)
    {
        game.run.memoryStore.SetInt(ShopMgr::CoinKey, coins);
        game.Start();
    }
    std::vector<std::string> Seen() { return game.bus.Seen(); }
    int Spend(int amount) { return Answer(MessageSender::Send<MessageId::SpendCoins>(amount)); }
    int Add(int amount) { return Answer(MessageSender::Send<MessageId::AddCoins>(amount)); }
    int Stored()
    {
        // Without the flush the store would still hold the value from before the buffered writes.
        game.prefs->FlushNow();
        return game.run.memoryStore.GetInt(ShopMgr::CoinKey).value_or(-1);
    }

    ShopRun game;
};

TEST_F(ShopMgrTest, AFreshInstallHasNoCoinsAndRemembersItsFirstDay)
{
    game.Start();
    engine::MemoryStore& store = game.run.memoryStore;
    EXPECT_EQ(MessageSender::CoinCount(), 0);
    EXPECT_EQ(store.GetInt(ShopMgr::LoginTimeKey), 60); // straight to the store
    EXPECT_FALSE(store.GetInt(ShopMgr::FirstLoginKey)); // buffered
    EXPECT_EQ(Answer(MessageSender::Send<MessageId::QueryShopCounter>()), 60);
    game.prefs->FlushNow();
    EXPECT_EQ(store.GetInt(ShopMgr::FirstLoginKey), 60);

    // Copied after the flush, so the first-login day is in it; a copy taken earlier would make the
    // next run look like another first day.
    engine::MemoryStore saved = store;
    // One day later the login day moves from 60 to 61, the first-login day stays 60, and the
    // counter answers 0 instead of 60.
    ShopRun next(&saved, kMarch1 + 86400.0);
    next.Start();
    EXPECT_EQ(Answer(MessageSender::Send<MessageId::QueryShopCounter>()), 0);
    EXPECT_EQ(saved.GetInt(ShopMgr::LoginTimeKey), 61);
    next.prefs->FlushNow();
    EXPECT_EQ(saved.GetInt(ShopMgr::FirstLoginKey), 60);
}

TEST_F(ShopMgrTest, SpendingTheWholeBalanceWorksAndOneMoreIsRefused)
{
    StartWith(100);
    EXPECT_EQ(MessageSender::CoinCount(), 100);
    EXPECT_EQ(Spend(101), 0);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(MessageSender::CoinCount(), 100);

    EXPECT_EQ(Spend(100), 1);
    EXPECT_EQ(MessageSender::CoinCount(), 0);
    EXPECT_EQ(Seen(), (std::vector<std::string> { "coins 0", "task 13 100 set" }));
    // The 0 seen here proves that the spend was stored before listeners heard of it.
    EXPECT_EQ(game.bus.storedAtAnnouncement, std::vector<int> { 0 });
    EXPECT_EQ(Stored(), 0);

    // Cleared so that the emptiness check below covers only the refused spend.
    game.bus.recorder.Clear();
    EXPECT_EQ(Spend(1), 0);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(ShopMgrTest, AddingStoresAnnouncesAndCountsEvenZero)
{
    StartWith(5);
    EXPECT_EQ(Add(0), 1);
    EXPECT_EQ(Add(15), 1);
    EXPECT_EQ(MessageSender::CoinCount(), 20);
    EXPECT_EQ(Seen(), (std::vector<std::string> { "coins 5", "task 6 0 set", "coins 20", "task 6 15 set" }));
    EXPECT_EQ(game.bus.storedAtAnnouncement, (std::vector<int> { 5, 20 }));
    EXPECT_EQ(Stored(), 20);
}

TEST_F(ShopMgrTest, TheBalanceSaturatesAndCountsOnlyWhatItCredited)
{
    // Only 10 coins fit below INT_MAX, so adding 100 credits 10 and the task counts 10. The next
    // add finds no room and counts 0, yet still answers 1.
    StartWith(INT_MAX - 10);
    EXPECT_EQ(Add(100), 1);
    EXPECT_EQ(MessageSender::CoinCount(), INT_MAX);
    EXPECT_EQ(Add(INT_MAX), 1);
    EXPECT_EQ(MessageSender::CoinCount(), INT_MAX);
    EXPECT_EQ(Seen(), (std::vector<std::string> { "coins 2147483647", "task 6 10 set", "coins 2147483647", "task 6 0 set" }));
    EXPECT_EQ(Stored(), INT_MAX);

    EXPECT_EQ(Spend(INT_MAX), 1);
    EXPECT_EQ(MessageSender::CoinCount(), 0);
}

TEST_F(ShopMgrTest, NegativeAmountsAreRefusedEitherWay)
{
    StartWith(50);
    // Initialising leaves a buffered write behind; flushing it lets the final count of 0 show that
    // the refusals wrote nothing.
    game.prefs->FlushNow(); // the first-run day
    engine::LogCapture log;
    EXPECT_EQ(Add(-20), 0);
    EXPECT_EQ(Spend(-20), 0);  // would mint 20 coins
    // INT_MIN has no positive counterpart in an int, so a refusal that relied on negating the
    // amount would overflow here.
    EXPECT_EQ(Spend(INT_MIN), 0);
    EXPECT_EQ(MessageSender::CoinCount(), 50);
    EXPECT_TRUE(Seen().empty());
    // One log line for each of the three refusals.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(game.prefs->PendingCount(), 0u);
}

TEST_F(ShopMgrTest, TheBalanceComesBackInTheNextRun)
{
    StartWith(30);
    Add(45);
    Spend(25);
    game.prefs->FlushNow();
    engine::MemoryStore saved = game.run.memoryStore;
    ShopRun next(&saved);
    next.Start();
    EXPECT_EQ(MessageSender::CoinCount(), 50);
}

TEST_F(ShopMgrTest, EveryOtherMessageAnswersAsTheCatalogueSays)
{
    game.Start();
    // The braced list sends its messages in order before the loop reads any result, so earlier
    // answers must survive the later sends.
    const struct {
        const char* name;
        IMessageResult* result;
        int answer;
    } cases[] = {
        { "OpenShopWnd", MessageSender::Send<MessageId::OpenShopWnd>(), 1 },
        { "OpenFreeCoinWnd", MessageSender::Send<MessageId::OpenFreeCoinWnd>(), 1 },
        { "OpenShowCoinWnd", MessageSender::Send<MessageId::OpenShowCoinWnd>(BoolCallback([](bool) {}), "title"), 1 },
        { "QueryShopFlag", MessageSender::Send<MessageId::QueryShopFlag>(), 0 },
        { "QueryShopFlag3", MessageSender::Send<MessageId::QueryShopFlag3>(), 1 },
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.result, nullptr) << c.name;
        // AsInt is callable on the base type, so only the cast checks which kind of result came
        // back.
        EXPECT_NE(dynamic_cast<IntResult*>(c.result), nullptr) << c.name;
        EXPECT_EQ(c.result->AsInt(), c.answer) << c.name;
    }
    MessageSender::Send<MessageId::OpenLimitedWnd>();
    auto* flag2 = dynamic_cast<BoolResult*>(MessageSender::Send<MessageId::QueryShopFlag2>());
    ASSERT_NE(flag2, nullptr);
    EXPECT_FALSE(flag2->Value);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(ShopMgrTest, NothingIsAnsweredBeforeInitOrAfterRelease)
{
    EXPECT_EQ(MessageSender::Send<MessageId::QueryCoins>(), nullptr);
    game.Start();
    EXPECT_NE(MessageSender::Send<MessageId::QueryCoins>(), nullptr);
    game.shop.Release();
    EXPECT_EQ(MessageSender::Send<MessageId::QueryCoins>(), nullptr);
    EXPECT_EQ(MessageSender::Send<MessageId::AddCoins>(5), nullptr);
}

} // namespace
