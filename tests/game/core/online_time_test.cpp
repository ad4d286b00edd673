/*
 * Checks the two-hour wait that follows a claim: how much of it remains, how the claim time is
 * stored, and what a jumping clock does to it. The store holds the claim as decimal seconds, while
 * _ShowTime answers in milliseconds. The static calls need a live OnlineTime to have an effect.
 * The tests step the clock by hand, call OnUpdate and then read _ShowTime, so exact values can be
 * compared. The last test drives the same state through the Tick of TimedCounterMgr.
 */
#include "game/core/OnlineTime.h"

#include "support/ComponentRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int64_t Start = 1767225600; // the stepped clock's wall time
constexpr int TwoHoursMs = 7200000;

class OnlineTimeTest : public ::testing::Test {
protected:
    // Reads the store itself, past whatever value OnlineTime has already loaded.
    std::optional<std::string> Stored() { return run.store.GetString(OnlineTime::_Key); }

    ComponentRun run;
};

TEST_F(OnlineTimeTest, FirstRunStartsTheTwoHourWaitAtFirstUse)
{
    EXPECT_FALSE(run.store.HasKey(OnlineTime::_Key));
    OnlineTime onlineTime;
    EXPECT_FALSE(run.store.HasKey(OnlineTime::_Key)); // loaded lazily
    run.clock.Advance(10);
    // The first update finds no claim and stores the current time, so the wait starts here and not
    // at construction.
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(Stored(), std::to_string(Start + 10));
    EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);

    run.clock.Advance(1800.5);
    OnlineTime::OnUpdate(16);
    // 1800.5 s have passed but whole seconds count: 7200 - 1800 = 5400 s, or 5400000 ms.
    EXPECT_EQ(OnlineTime::_ShowTime(), 5400000);
    run.clock.Advance(5399.5);
    OnlineTime::OnUpdate(16);
    // 1800.5 + 5399.5 = 7200 s, exactly the end of the wait.
    EXPECT_EQ(OnlineTime::_ShowTime(), 0);
    run.clock.Advance(86400);
    OnlineTime::OnUpdate(16);
    // A day past the end still reads 0, so the remaining time does not turn negative.
    EXPECT_EQ(OnlineTime::_ShowTime(), 0);

    OnlineTime::ResetTime();
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
    EXPECT_EQ(Stored(), std::to_string(OnlineTime::_MaxTime()));
    EXPECT_EQ(OnlineTime::_MaxTime(), Start + 10 + 1800 + 5400 + 86400);
}

TEST_F(OnlineTimeTest, AStoredClaimIsReadOnce)
{
    run.store.SetString(OnlineTime::_Key, std::to_string(Start - 3600));
    OnlineTime onlineTime;
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), 3600000);
    // Later direct writes by others are not looked at again in this run.
    run.store.SetString(OnlineTime::_Key, std::to_string(Start));
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), 3600000);

    // The setter replaces both the loaded and the stored claim. A claim 60 s old leaves 7200 - 60
    // = 7140 s.
    OnlineTime::Set_MaxTime(Start - 60);
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs - 60000);
    EXPECT_EQ(Stored(), std::to_string(Start - 60));
}

TEST_F(OnlineTimeTest, AnUnusableStoredClaimCountsAsAbsent)
{
    // Covers text without digits, empty text, extra characters on either side, an exponent, a
    // negative number and one too large for 64 bits. Each is overwritten with the current time.
    for (const char* text : {"abc", "", "12x", " 12", "1e9", "-5", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        // While it lives, this newer run supplies the store and clock instead of the fixture's, so
        // each text starts from an empty store.
        ComponentRun fresh;
        fresh.store.SetString(OnlineTime::_Key, text);
        OnlineTime onlineTime;
        OnlineTime::OnUpdate(16);
        EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
        EXPECT_EQ(fresh.store.GetString(OnlineTime::_Key), std::to_string(Start));
    }
    // A key of the wrong type reads as absent as well.
    ComponentRun fresh;
    fresh.store.SetInt(OnlineTime::_Key, 5);
    OnlineTime onlineTime;
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
    EXPECT_EQ(fresh.store.GetString(OnlineTime::_Key), std::to_string(Start));
}

TEST_F(OnlineTimeTest, AClockMovedBackNeverMeansWaitingMoreThanTwoHours)
{
    struct Case {
        const char* name;
        std::int64_t backSeconds;
    };
    for (const Case c : {Case{"to ten seconds before the claim", 3610}, Case{"a day", 86400}, Case{"a year", 365 * 86400}}) {
        SCOPED_TRACE(c.name);
        ComponentRun fresh;
        OnlineTime onlineTime;
        // Anchors the claim at Start before the clock moves. Without it, the first update an hour
        // later would begin a full wait.
        OnlineTime::ResetTime();
        fresh.clock.Advance(3600);
        OnlineTime::OnUpdate(16);
        ASSERT_EQ(OnlineTime::_ShowTime(), 3600000);

        // In the first case this is Start + 3600 - 3610 = Start - 10, which puts the claim 10 s
        // ahead. Taken as it stands, it would mean a wait of 7210 s.
        const std::int64_t movedTo = Start + 3600 - c.backSeconds;
        fresh.clock.SetLocalEpochSeconds(static_cast<double>(movedTo));
        OnlineTime::OnUpdate(16);
        EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
        // The claim is re-anchored, so the gift comes 2 hours after the change.
        EXPECT_EQ(fresh.store.GetString(OnlineTime::_Key), std::to_string(movedTo));
        fresh.clock.Advance(3600);
        OnlineTime::OnUpdate(16);
        EXPECT_EQ(OnlineTime::_ShowTime(), 3600000);
        fresh.clock.Advance(3600);
        OnlineTime::OnUpdate(16);
        EXPECT_EQ(OnlineTime::_ShowTime(), 0);
    }
}

TEST_F(OnlineTimeTest, AClaimStoredInTheFutureIsReanchoredAtLoad)
{
    // A previous run saw a clock set a week ahead; the device clock is right again now.
    run.store.SetString(OnlineTime::_Key, std::to_string(Start + 7 * 86400));
    OnlineTime onlineTime;
    OnlineTime::OnUpdate(16);
    // Left where it was, the claim would mean a wait of 604800 + 7200 = 612000 s.
    EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
    EXPECT_EQ(Stored(), std::to_string(Start));
    run.clock.Advance(7200);
    OnlineTime::OnUpdate(16);
    EXPECT_EQ(OnlineTime::_ShowTime(), 0);
}

TEST(OnlineTimeWithoutInstance, AnswersZeroAndStoresNothing)
{
    // The run has a store but no OnlineTime, so the calls below must neither write to it nor fail.
    ComponentRun run;
    OnlineTime::OnUpdate(16);
    OnlineTime::ResetTime();
    EXPECT_EQ(OnlineTime::_ShowTime(), 0);
    EXPECT_EQ(OnlineTime::_MaxTime(), 0);
    EXPECT_FALSE(run.store.HasKey(OnlineTime::_Key));
}

} // namespace

#include "game/core/MessageDispatcher.h"
#include "game/core/TimedCounterMgr.h"

namespace {

TEST(TimedCounterMgrTest, EachTickAdvancesTheRunsOnlineTime)
{
    ComponentRun run;
    MessageDispatcher dispatcher;
    {
        TimedCounterMgr counters;
        counters.Init();
        EXPECT_EQ(dispatcher.TableCount(), 1);
        // The first tick finds no claim and anchors it at the current time, so the full wait
        // shows. The tick 60 s later shows 60000 ms less.
        EXPECT_TRUE(counters.Tick(16));
        EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs);
        run.clock.Advance(60);
        EXPECT_TRUE(counters.Tick(16));
        EXPECT_EQ(OnlineTime::_ShowTime(), TwoHoursMs - 60000);
    }
    // Its OnlineTime state goes with it.
    EXPECT_EQ(OnlineTime::_ShowTime(), 0);
    EXPECT_EQ(dispatcher.TableCount(), 0);
}

} // namespace
