/*
 * Checks the curve a coin flies along, then whole flights run tick by tick through the manager.
 * Fly sends a request over the bus, which fills the manager's list; Tick moves the manager first
 * and the UI root second. As coins land they leave the list, go back to the pool, play a sound and
 * pop the target, and the last landing runs the callback. Loops therefore wait for an empty list,
 * with a limit wherever a stuck coin could hang them.
 */
#include "game/effects/FlyItem.h"
#include "game/effects/FlyItemMgr.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GGraph.h"
#include "game/core/MessageSender.h"
#include "game/core/PoolManager.h"

#include "support/EffectsRun.h"

#include <cmath>
#include <set>

namespace {

using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(FlyItemPathTest, QuadraticCurveBentToTheSideEndingOnTheTarget)
{
    // A = (0, 0), B = (100, 0): u = (1, 0), n = (0, -1), so C = (40, -150) for offset 150.
    const FlyItem::Path path = FlyItem::BuildPath({ 0, 0 }, { 100, 0 }, 150.0f);
    // Point i lies at t = (i + 1) / 10. At 0.1 the weight of C is 2 * 0.9 * 0.1 = 0.18 and that of
    // B is 0.01, so x = 7.2 + 1 = 8.2 and y = -27.
    ExpectNear(path[0], { 8.2f, -27.0f }, "t = 0.1");
    ExpectNear(path[4], { 45.0f, -75.0f }, "t = 0.5");
    ExpectNear(path[9], { 100.0f, 0.0f }, "t = 1 is the target itself");

    const FlyItem::Path bentTheOtherWay = FlyItem::BuildPath({ 0, 0 }, { 100, 0 }, -150.0f);
    ExpectNear(bentTheOtherWay[4], { 45.0f, 75.0f }, "a negative offset bends to the other side");

    // With no distance there is no direction to normalise; a division by zero would give NaN,
    // which EXPECT_NEAR rejects.
    const FlyItem::Path still = FlyItem::BuildPath({ 30, 40 }, { 30, 40 }, 150.0f);
    for (const Vec2& point : still)
        ExpectNear(point, { 30, 40 }, "from equal to to");
}

class FlyItemMgrTest : public EffectsRun {
protected:
    FlyItemMgrTest()
    {
        auto target = std::make_unique<engine::GGraph>();
        target->SetSize({ 80, 80 });
        target->SetPivot({ 0.5f, 0.5f }, true);
        target->SetPosition(kTo);
        m_target = m_root->AddChild(std::move(target));
    }

    void Fly(int count, Vec2 from, Vec2 to, float startScale = 1.6f, int curve = 150)
    {
        MessageSender::FlyCoins(from, to, [this] {
            ++m_done;
            // Counted inside the callback to show where it falls among the landing sounds;
            // afterwards the order could no longer be told.
            m_soundsAtDone = m_requests.Count(MessageId::PlaySound);
        }, m_target, startScale, "", count, curve);
    }

    // One module tick and one UI frame of `ms`.
    void Tick(int ms = 16)
    {
        m_mgr.Tick(ms);
        m_root->Update(ms / 1000.0f);
        m_elapsed += ms;
    }

    static constexpr Vec2 kFrom { 360, 640 };
    static constexpr Vec2 kTo { 120, 90 };
    FlyItemMgr m_mgr;
    engine::GObject* m_target = nullptr;
    int m_done = 0;
    int m_soundsAtDone = -1;
    int m_elapsed = 0;
};

TEST_F(FlyItemMgrTest, CountSevenFliesEightCoins120MsApartWithOneCallbackAfterTheLast)
{
    // The count is the index of the last coin, so 7 flies eight and Fly(0) flies one.
    Fly(7, kFrom, kTo);
    ASSERT_EQ(m_mgr.Items().size(), 8u);
    // A copy, because the manager's list shrinks as coins land; the pointers stay good since
    // landed coins rest in the pool.
    const std::vector<FlyItem*> items = m_mgr.Items();
    std::vector<int> shownAt(8, -1);
    while (!m_mgr.Items().empty() && m_elapsed < 5000) {
        Tick();
        for (int i = 0; i < 8; ++i) {
            if (shownAt[i] < 0 && (items[i]->Showing() || items[i]->InPool()))
                shownAt[i] = m_elapsed;
        }
    }
    ASSERT_TRUE(m_mgr.Items().empty());
    for (int i = 0; i < 8; ++i) {
        // A coin shows in the first 16 ms tick that takes its delay below zero.
        EXPECT_GT(shownAt[i], i * 120) << "coin " << i;
        // Coin 1 has 8 ms left after 112 ms and shows at 128. Coin 2 reaches exactly zero at 240,
        // which is not below zero, so it shows at 256, the very edge of the range.
        EXPECT_LE(shownAt[i], i * 120 + 16) << "coin " << i;
    }
    EXPECT_EQ(m_done, 1);
    // Seven, not eight: the callback runs before the last coin's own sound.
    EXPECT_EQ(m_soundsAtDone, 7) << "the callback runs as the eighth coin lands";
    EXPECT_EQ(Sounds(), std::vector<std::string>(8, "通用-金币"));

    // The pops are UI animations that outlast the flights, so the root needs more frames before
    // the vibrations are complete and the scale is back at 1.
    StepUi(0.5f);
    EXPECT_EQ(m_requests.Count(MessageId::Vibrate), 8) << "every pop ends with a vibration";
    EXPECT_FLOAT_EQ(m_target->Scale().x, 1.0f);
}

TEST_F(FlyItemMgrTest, CoinsFollowThePathPointByPoint)
{
    Fly(0, kFrom, kTo);
    FlyItem* coin = m_mgr.Items()[0];
    Tick();
    ASSERT_TRUE(coin->Showing());
    engine::GObject* view = coin->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Parent(), m_root.get());
    int lastIndex = coin->PointIndex();
    while (coin->PointIndex() < FlyItem::PathPoints) {
        const Vec2 before = view->Position();
        Tick();
        const float moved = Distance(before, view->Position());
        // No tick may carry the coin farther than its speed allows; the small extra is for float
        // rounding.
        EXPECT_LE(moved, FlyItem::Speed * 16 + 1e-3f);
        EXPECT_LE(coin->PointIndex() - lastIndex, 1) << "never more than one point per tick";
        lastIndex = coin->PointIndex();
    }
    ExpectNear(view->Position(), kTo, "it ends on the target");
    EXPECT_EQ(m_done, 0) << "arrival is the tick after the last point";
    Tick();
    EXPECT_EQ(m_done, 1);
    ExpectNear(view->Position(), { -5000, -5000 }, "pooled coins wait off screen");
}

TEST_F(FlyItemMgrTest, FromEqualToToArrivesOnTheTenthTickAfterShowing)
{
    Fly(0, kTo, kTo);
    FlyItem* coin = m_mgr.Items()[0];
    Tick();
    ASSERT_TRUE(coin->Showing());
    EXPECT_EQ(coin->PointIndex(), 1) << "the showing tick already passes the first point";
    // Every point is the target itself, so each tick passes one. Nine more ticks take the index
    // from 1 to 10, and the tenth is the arrival.
    for (int tick = 1; tick < 10; ++tick) {
        Tick();
        EXPECT_EQ(m_done, 0) << tick;
    }
    Tick();
    EXPECT_EQ(m_done, 1);
}

TEST_F(FlyItemMgrTest, StartScaleHoldsUntil160UnitsFromTheEndThenShrinksToOne)
{
    // A curve of 0 makes the path straight, and the far start leaves about 1136 units, enough to
    // see the scale both held and shrinking.
    Fly(0, { 360, 1200 }, kTo, 1.6f, 0);
    FlyItem* coin = m_mgr.Items()[0];
    Tick();
    engine::GObject* view = coin->View();
    ASSERT_NE(view, nullptr);
    int checked = 0;
    while (coin->PointIndex() < FlyItem::PathPoints) {
        Tick();
        const float left = Distance(view->Position(), kTo);
        const float scale = view->Scale().x;
        // The scale is the remaining distance divided by 100, held between 1 and 1.6: at 130 units
        // it is 1.3, while 160 or more keeps 1.6.
        if (left >= 160.0f)
            EXPECT_FLOAT_EQ(scale, 1.6f) << left;
        else if (left <= 100.0f)
            EXPECT_FLOAT_EQ(scale, 1.0f) << left;
        else
            EXPECT_NEAR(scale, left * 0.01f, 1e-4f) << left;
        ++checked;
    }
    // Guards against a loop that ended early and so compared next to nothing.
    EXPECT_GT(checked, 20);
}

TEST_F(FlyItemMgrTest, BurstFlies21ItemsWithRandomDelaysAndOneCallback)
{
    // The two 99s are a count and a curve a burst does not follow: 21 items fly whatever the count
    // says.
    MessageSender::Send(FlyItemMessage::Create(MessageId::FlyItemBurst, kFrom, kTo, [this] { ++m_done; }, m_target,
                                               3.0f, "", 99, 99));
    ASSERT_EQ(m_mgr.Items().size(), 21u);
    int shownAtStart = 0;
    // After a single millisecond only items with hardly any delay can be showing, so all 21 at
    // once would mean the delays were not spread.
    Tick(1);
    for (FlyItem* item : m_mgr.Items())
        shownAtStart += item->Showing();
    EXPECT_LT(shownAtStart, 21) << "delays are random, not all zero";
    for (int i = 0; i < 600 && !m_mgr.Items().empty(); ++i)
        Tick();
    EXPECT_TRUE(m_mgr.Items().empty());
    EXPECT_EQ(m_done, 1);
    EXPECT_EQ(m_requests.Count(MessageId::PlaySound), 21);
}

TEST_F(FlyItemMgrTest, LandedItemsAndTheirViewsAreReused)
{
    Fly(2, kFrom, kTo);
    // Sets, because the pool may hand the same items back in another order.
    const std::set<FlyItem*> first(m_mgr.Items().begin(), m_mgr.Items().end());
    while (!m_mgr.Items().empty())
        Tick();
    // Counted once everything has landed: the resting views stay on the root, so a second flight
    // that made new ones would raise the number.
    const int children = m_root->NumChildren();
    ASSERT_EQ(PoolManager::FindPool<FlyItem>()->RestingCount(), 3);

    Fly(2, kFrom, kTo);
    const std::set<FlyItem*> second(m_mgr.Items().begin(), m_mgr.Items().end());
    EXPECT_EQ(first, second);
    while (!m_mgr.Items().empty())
        Tick();
    EXPECT_EQ(m_root->NumChildren(), children) << "no new views on the root";
    EXPECT_EQ(PoolManager::FindPool<FlyItem>()->Created(), 3);
}

TEST_F(FlyItemMgrTest, ATargetDestroyedMidFlightIsNotPopped)
{
    Fly(1, kFrom, kTo);
    // Removing the target destroys it while both coins still aim at it. They must land, sound and
    // call back all the same; only the pop, and so its vibration, is left out.
    m_root->RemoveChild(m_target);
    // Cleared because the pointer would otherwise dangle.
    m_target = nullptr;
    for (int i = 0; i < 400 && !m_mgr.Items().empty(); ++i)
        Tick();
    StepUi(0.5f);
    EXPECT_EQ(m_done, 1);
    EXPECT_EQ(m_requests.Count(MessageId::PlaySound), 2);
    EXPECT_EQ(m_requests.Count(MessageId::Vibrate), 0);
}

} // namespace
