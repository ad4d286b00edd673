/*
 * Plays effects to a moment in mid-flight, counts what the UI root would draw and saves a picture
 * of it. The base fixture supplies the root, the stepping and the headless rendering; the tests
 * are skipped when the generated art is absent.
 */
#include "game/effects/FlyItemMgr.h"
#include "game/effects/SprayEffect.h"
#include "game/effects/VictoryLeftEffect.h"
#include "game/effects/VictoryRightEffect.h"

#include "engine/render/DrawList.h"
#include "engine/ui/GGraph.h"
#include "game/core/MessageSender.h"

#include "support/EffectsRun.h"

#include <filesystem>

namespace {

class EffectScreenshotTest : public EffectsRun {
protected:
    void SetUp() override
    {
        if (!GeneratedArtPresent())
            GTEST_SKIP() << "build the assets target first";
        // Two heading rows come before the single data row, which gives the spray its id and
        // resource.
        m_resources.SetText("cfg/effects", "编号\t名称\t资源\nID\tName\tURL\n1\t通用-喷彩\tEffect/Spray\n");
    }

    int DrawnItems()
    {
        engine::DrawList list;
        m_root->BuildDrawList(list);
        return static_cast<int>(list.items.size());
    }
};

TEST_F(EffectScreenshotTest, CoinFlightMidway)
{
    auto pill = std::make_unique<engine::GGraph>();
    pill->SetSize({ 160, 60 });
    pill->SetColor({ 255, 244, 214, 255 });
    pill->SetPosition({ 40, 60 });
    engine::GObject* target = m_root->AddChild(std::move(pill));
    FlyItemMgr flights;
    MessageSender::FlyCoins({ 360, 760 }, { 90, 90 }, [] {}, target, 1.6f, "", 7, 150);
    // 40 ticks make 640 ms. With starts 120 ms apart, six of the eight coins are out by then, the
    // sixth at 600 ms.
    for (int i = 0; i < 40; ++i) {
        flights.Tick(16);
        m_root->Update(0.016f);
    }
    EXPECT_GE(DrawnItems(), 6) << "several coins in the air";
    EXPECT_TRUE(Screenshot("coin_flight.png"));
}

TEST_F(EffectScreenshotTest, SprayAndConfetti)
{
    SprayEffect::Play(360, 700, 0, 10, 10);
    VictoryRightEffect::Play(720, -640, 1, 1);
    VictoryLeftEffect::Play(0, -640, 1, 1);
    StepUi(0.35f);
    EXPECT_GT(DrawnItems(), 60);
    EXPECT_TRUE(Screenshot("spray_and_confetti.png"));
}

} // namespace
