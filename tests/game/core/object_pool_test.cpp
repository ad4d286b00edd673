/*
 * Checks how pooled objects are created, queued, reused, capped and destroyed, with a probe that
 * counts its own resets and destructions. The fixture holds a live PoolManager, and the static
 * Take, Release and Clear calls act on the newest one. Objects come back in the order they were
 * released, so the tests compare pointers to prove which one was reused. Tests give back what they
 * took, because a manager destroys the objects resting in its pools when it ends.
 */
#include "game/core/PoolManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// A pooled object that counts its resets and destructions.
class Probe : public IPoolable {
public:
    // Static because a destroyed probe can no longer be asked. SetUp zeroes it, since the end of
    // the previous test's manager adds to it.
    static inline int destroyed = 0;

    int field = 0;
    int resets = 0;

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Probe>(); }
    void Reset() override
    {
        field = 0;
        ++resets;
    }
    // The object deletes itself, so it must come from plain new, and no pointer to it may be used
    // afterwards.
    void Destroy() override
    {
        ++destroyed;
        delete this;
    }
};

// Never taken through the manager, so it has no pool.
class Stray : public Probe {
public:
    // Needs its own type id: with the inherited one a Stray would be filed under the Probe pool.
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Stray>(); }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Probe::destroyed = 0; }

    PoolManager pools;
};

TEST_F(ObjectPoolTest, TakeOnEmptyPoolCreatesAndReleaseThenTakeReusesCleared)
{
    Probe* probe = PoolManager::Take<Probe>();
    ASSERT_NE(PoolManager::FindPool<Probe>(), nullptr);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Created(), 1);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Capacity(), 30000);
    probe->field = 9;

    PoolManager::Release(probe);
    EXPECT_TRUE(probe->InPool());
    Probe* again = PoolManager::Take<Probe>();
    EXPECT_EQ(again, probe);
    EXPECT_FALSE(again->InPool());
    EXPECT_EQ(again->field, 0);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Created(), 1);
    PoolManager::Release(again);
}

TEST_F(ObjectPoolTest, OldestRestingObjectIsTakenFirst)
{
    Probe* a = PoolManager::Take<Probe>();
    Probe* b = PoolManager::Take<Probe>();
    PoolManager::Release(a);
    PoolManager::Release(b);
    EXPECT_EQ(PoolManager::Take<Probe>(), a);
    EXPECT_EQ(PoolManager::Take<Probe>(), b);
    PoolManager::Release(a);
    PoolManager::Release(b);
}

TEST_F(ObjectPoolTest, OrderSurvivesTheQueueGrowingAndWrapping)
{
    std::vector<Probe*> taken;
    for (int i = 0; i < 40; ++i)
        taken.push_back(PoolManager::Take<Probe>());
    // Wrap the ring: move its head forward before it has to grow.
    for (int i = 0; i < 10; ++i)
        PoolManager::Release(taken[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PoolManager::Take<Probe>(), taken[i]);
    for (int i = 10; i < 40; ++i)
        PoolManager::Release(taken[i]);
    for (int i = 0; i < 5; ++i)
        PoolManager::Release(taken[i]);

    // Resting order after the steps above: 5 to 9 are left from the first releases, 10 to 39
    // follow, then 0 to 4, which makes 40.
    std::vector<Probe*> expected(taken.begin() + 5, taken.begin() + 40);
    expected.insert(expected.end(), taken.begin(), taken.begin() + 5);
    for (Probe* probe : expected)
        EXPECT_EQ(PoolManager::Take<Probe>(), probe);
    // 40 + 5 + 40 takes were served by just 40 objects.
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Created(), 40);
    for (Probe* probe : taken)
        PoolManager::Release(probe);
}

TEST_F(ObjectPoolTest, DoubleReleaseResetsAgainButQueuesOnce)
{
    Probe* probe = PoolManager::Take<Probe>();
    PoolManager::Release(probe);
    // The probe already rests, so this call resets it without queueing it. Queued twice, it would
    // be handed to two owners at once.
    PoolManager::Release(probe);
    EXPECT_EQ(probe->resets, 2);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->RestingCount(), 1);

    EXPECT_EQ(PoolManager::Take<Probe>(), probe);
    Probe* fresh = PoolManager::Take<Probe>();
    EXPECT_NE(fresh, probe);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Created(), 2);
    PoolManager::Release(probe);
    PoolManager::Release(fresh);
}

TEST_F(ObjectPoolTest, FullPoolDestroysFurtherObjectsSilently)
{
    engine::LogCapture log;
    // Sets up the pool before the first Take, so the limit of 1 holds for both probes.
    PoolManager::SetCapacity<Probe>(1);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Capacity(), 1);
    Probe* a = PoolManager::Take<Probe>();
    Probe* b = PoolManager::Take<Probe>();
    PoolManager::Release(a);
    // The single place is held by a, so b is destroyed here and its pointer is dead from now on.
    PoolManager::Release(b);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->RestingCount(), 1);
    EXPECT_EQ(PoolManager::Take<Probe>(), a);
    EXPECT_TRUE(log.Lines().empty());
    PoolManager::Release(a);
}

TEST_F(ObjectPoolTest, ClearDestroysEveryRestingObject)
{
    std::vector<Probe*> taken;
    for (int i = 0; i < 5; ++i)
        taken.push_back(PoolManager::Take<Probe>());
    for (Probe* probe : taken)
        PoolManager::Release(probe);

    PoolManager::Clear<Probe>();
    EXPECT_EQ(Probe::destroyed, 5);
    EXPECT_EQ(PoolManager::FindPool<Probe>()->RestingCount(), 0);
    // Created counts the objects ever made, so Clear leaves it at 5.
    EXPECT_EQ(PoolManager::FindPool<Probe>()->Created(), 5);
}

TEST_F(ObjectPoolTest, MissingPoolsAreReportedWithTheTypeName)
{
    engine::LogCapture log;
    PoolManager::Clear<Stray>();
    EXPECT_TRUE(log.Contains("字典中不存在的类型 == Stray")) << (log.Lines().empty() ? "" : log.Lines()[0]);

    // With no pool to rest in, the object is destroyed instead of leaked, as the inherited counter
    // shows. Releasing does not make a pool for the type either.
    PoolManager::Release(new Stray());
    EXPECT_TRUE(log.Contains("pools not have type list Stray"));
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(PoolManager::FindPool<Stray>(), nullptr);
}

TEST_F(ObjectPoolTest, ReleaseOfNothingDoesNothing)
{
    engine::LogCapture log;
    PoolManager::Release(nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(PoolManager::Pools().empty());
}

TEST_F(ObjectPoolTest, EachManagerIsAFreshRunAndDestroysItsRestingObjects)
{
    Probe* outer = PoolManager::Take<Probe>();
    PoolManager::Release(outer);
    {
        PoolManager inner;
        EXPECT_EQ(PoolManager::FindPool<Probe>(), nullptr);
        Probe* probe = PoolManager::Take<Probe>();
        // The outer probe still rests with the outer manager, so the inner one has to create its
        // own.
        EXPECT_NE(probe, outer);
        PoolManager::Release(probe);
    }
    // Leaving the scope destroyed the inner probe alone, and the outer manager answers the static
    // calls again.
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(PoolManager::Take<Probe>(), outer);
    PoolManager::Release(outer);
}

} // namespace
