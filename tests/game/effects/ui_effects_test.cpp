/*
 * Starts the UI effects through their static entry points and checks what they leave in the UI
 * tree, the draw list and the pools at chosen moments. A test plays an effect, moves the stepped
 * UI clock to just before or just after a phase boundary with StepUi, and reads the view or the
 * pool's resting count. StepUi calls add up, so the expected values follow from the total time
 * since the effect began. The pools belong to the fixture, which is why created counts can be
 * compared exactly.
 */
#include "game/effects/ButtonFlashEffect.h"
#include "game/effects/FlashBand.h"
#include "game/effects/HitText.h"
#include "game/effects/SprayEffect.h"
#include "game/effects/TouchSparkle.h"
#include "game/effects/VictoryLeftEffect.h"
#include "game/effects/VictoryRightEffect.h"

#include "engine/fx/ParticleView.h"
#include "engine/render/DrawList.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GTextField.h"
#include "game/core/PoolManager.h"

#include "support/EffectsRun.h"

#include <algorithm>

namespace {

// Adds a panel the size of the root, so that effects have a parent that can be taken away while
// the root stays.
class UiEffectsTest : public EffectsRun {
protected:
    UiEffectsTest()
    {
        // Two heading rows come before the data row. Its URL, Effect/Spray, is also the child name
        // the spray test looks up.
        m_resources.SetText("cfg/effects", "编号\t名称\t资源\nID\tName\tURL\n1\t通用-喷彩\tEffect/Spray\n");
        // The root takes ownership and hands back a plain pointer. The cast holds because the
        // child was made as a GComponent on this same line.
        m_panel = static_cast<engine::GComponent*>(m_root->AddChild(std::make_unique<engine::GComponent>()));
        m_panel->SetSize({ 720, 1280 });
    }

    // Not owned here: the root holds the panel, so a test that removes it must stop using this
    // pointer.
    engine::GComponent* m_panel = nullptr;
};

TEST_F(UiEffectsTest, HitTextStylesPickTheirTitleAndSevenPicksTitle4)
{
    // Styles 1 to 4 use the title of the same number, while 7 and 0 both end at title 4.
    struct Case { int style; int title; };
    for (const Case c : { Case { 1, 1 }, Case { 2, 2 }, Case { 3, 3 }, Case { 4, 4 }, Case { 7, 4 }, Case { 0, 4 } }) {
        HitText* hit = HitText::Show({ 360, 600 }, "+25", 0.0f, c.style, m_panel, true);
        ASSERT_NE(hit, nullptr);
        // Titles count from 1. The other three must be empty as well: after the first case the hit
        // text comes from the pool, and a "+25" left over in title 1 would show up here.
        for (int i = 1; i <= 4; ++i) {
            ASSERT_NE(hit->Title(i), nullptr);
            EXPECT_EQ(hit->Title(i)->Text(), i == c.title ? "+25" : "") << "style " << c.style << " title" << i;
        }
        EXPECT_STREQ(HitText::TitleFor(c.style), ("title" + std::to_string(c.title)).c_str());
        // With no hold time the animation ends at about 1.75 s, so 2 s brings the instance back
        // before the next style needs it.
        StepUi(2.0f);
        EXPECT_TRUE(hit->InPool());
    }
}

TEST_F(UiEffectsTest, HitTextGrowsRisesFadesAndReturnsAfterItsHoldTime)
{
    // The 0.5 is the hold time, which begins after the fade has ended.
    HitText* hit = HitText::Show({ 360, 600 }, "Great", 0.5f, 1, m_panel, true);
    engine::GComponent* view = hit->View();
    ASSERT_EQ(view->Parent(), m_panel);
    EXPECT_FALSE(view->Touchable());
    EXPECT_EQ(view->Scale().x, 0.0f);
    StepUi(0.05f);
    EXPECT_EQ(view->Scale().x, 0.0f) << "growing waits 0.1 s";
    // 0.4 s in total: growing has finished, fading has not begun.
    StepUi(0.35f);
    EXPECT_FLOAT_EQ(view->Scale().x, 1.0f);
    EXPECT_FLOAT_EQ(view->Alpha(), 1.0f) << "fading waits 0.75 s";
    // 1.75 s in total: the text has risen 70 units, from 600 to 530, and is fully faded.
    StepUi(1.35f);
    EXPECT_NEAR(view->Y(), 530.0f, 0.01f);
    EXPECT_FLOAT_EQ(view->Alpha(), 0.0f);
    EXPECT_FALSE(hit->InPool()) << "held 0.5 s after the fade";
    // 2.25 s in total, which is the 1.75 s animation plus the 0.5 s hold.
    StepUi(0.5f);
    EXPECT_TRUE(hit->InPool());
    EXPECT_EQ(view->Parent(), nullptr);
    EXPECT_EQ(hit->Title(1)->Text(), "");

    // The instance must come back clean from its first use, with a new style, place and direction.
    // From y 100 the same 70 units now lead down to 170.
    HitText* again = HitText::Show({ 100, 100 }, "x2", 0.0f, 2, m_panel, false);
    EXPECT_EQ(again, hit) << "pooled";
    EXPECT_EQ(again->View(), view) << "its component is kept";
    // Stops a little before 1.75 s, because without a hold time the text would then go back to the
    // pool. The last bit of movement is missing, hence the wide tolerance.
    StepUi(1.68f);
    EXPECT_NEAR(view->Y(), 170.0f, 1.5f) << "moves down without the move-up flag";
}

TEST_F(UiEffectsTest, HitTextSurvivesItsParentGoing)
{
    HitText* hit = HitText::Show({ 360, 600 }, "gone", 0.0f, 1, m_panel, true);
    // The hit text's component goes with the panel in mid-animation. The HitText itself belongs to
    // the pool, so `hit` can still be asked afterwards.
    m_root->RemoveChild(m_panel);
    m_panel = nullptr;
    StepUi(2.0f);
    EXPECT_TRUE(hit->InPool());
    auto other = std::make_unique<engine::GComponent>();
    HitText* again = HitText::Show({ 0, 0 }, "back", 0.0f, 4, other.get(), true);
    ASSERT_EQ(again, hit);
    EXPECT_EQ(again->View()->Parent(), other.get()) << "a new component replaces the lost one";
    EXPECT_EQ(again->Title(4)->Text(), "back");
}

TEST_F(UiEffectsTest, SpraysWithin2SecondsUseTwoInstancesThenComeBack)
{
    // The second spray starts while the first still plays, so the pool has nothing at rest to give
    // and must create another.
    SprayEffect::Play(200, 400, 0, 10, 10);
    SprayEffect::Play(500, 700, 0, 10, 10);
    ObjectPool* pool = PoolManager::FindPool<SprayEffect>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Created(), 2);
    EXPECT_EQ(pool->RestingCount(), 0);
    StepUi(1.0f);
    EXPECT_EQ(pool->RestingCount(), 0);
    // 2.1 s in total, just past the 2 s a spray lasts.
    StepUi(1.1f);
    EXPECT_EQ(pool->RestingCount(), 2);

    // Counted while both sprays rest. The number can stay the same after the next play only if
    // resting views remain children of the root.
    const int children = m_root->NumChildren();
    SprayEffect::Play(300, 300, 0, 20, 20);
    EXPECT_EQ(pool->Created(), 2) << "a pooled spray is reused";
    EXPECT_EQ(m_root->NumChildren(), children) << "with the instance it made before";
    auto* view = dynamic_cast<engine::ParticleView*>(m_root->GetChild("Effect/Spray"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RenderLayer(), SprayEffect::RenderLayer);
}

TEST_F(UiEffectsTest, ConfettiPlaysFromTheEdgesForThirtySecondsAndHidesInThePool)
{
    // The y passed in points up, so -640 becomes 640 in the root's coordinates, where y grows
    // downwards.
    VictoryRightEffect::Play(720, -640, 1, 1);
    VictoryLeftEffect::Play(0, -640, 1, 1);
    auto* right = dynamic_cast<engine::ParticleView*>(m_root->GetChild("Effect/Victory_Right"));
    auto* left = dynamic_cast<engine::ParticleView*>(m_root->GetChild("Effect/Victory_Left"));
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->Position(), (engine::Vec2 { 720, 640 }));
    EXPECT_EQ(left->Position(), (engine::Vec2 { 0, 640 }));
    StepUi(0.5f);
    EXPECT_GT(right->ParticleCount(), 0);

    // The first right confetti is only 0.5 s old and still out of the pool, so this call needs a
    // second instance.
    VictoryRightEffect::Play(720, -640, 1, 1);
    EXPECT_EQ(PoolManager::FindPool<VictoryRightEffect>()->Created(), 2) << "a second window opening within 30 s";

    // 30.5 s after the first pair began. The second right confetti is just reaching its 30 s here,
    // so the checks look at the first pair alone.
    StepUi(30.0f);
    EXPECT_FALSE(right->Visible());
    EXPECT_EQ(right->ParticleCount(), 0);
    EXPECT_EQ(PoolManager::FindPool<VictoryLeftEffect>()->RestingCount(), 1);
    // The same view must become visible again, which shows that resting hides it and does not
    // destroy it.
    VictoryLeftEffect::Play(0, -640, 1, 1);
    EXPECT_TRUE(left->Visible());
    EXPECT_EQ(PoolManager::FindPool<VictoryLeftEffect>()->Created(), 1);
}

TEST_F(UiEffectsTest, TwoTouchesWithinASecondShowTwoSparklesOnLayer8)
{
    TouchSparkle::PlayAt({ 100, 200 });
    // The first sparkle is still running at 0.5 s, so the second touch cannot reuse it.
    StepUi(0.5f);
    TouchSparkle::PlayAt({ 400, 900 });
    ObjectPool* pool = PoolManager::FindPool<TouchSparkle>();
    EXPECT_EQ(pool->Created(), 2);
    int sparkles = 0;
    for (const auto& child : m_root->Children()) {
        // The root has other children, such as the panel, so sparkles are picked out by their
        // resource name.
        if (child->ResourceName() != "fasan")
            continue;
        ++sparkles;
        EXPECT_FALSE(child->Touchable());
        EXPECT_EQ(child->RenderLayer(), TouchSparkle::RenderLayer);
        const auto* component = child->AsComponent();
        for (const auto& part : component->Children())
            EXPECT_EQ(part->RenderLayer(), TouchSparkle::RenderLayer);
    }
    EXPECT_EQ(sparkles, 2);
    // The first sparkle is now 1.6 s old and the second 1.1 s, both past their one second.
    StepUi(1.1f);
    EXPECT_EQ(pool->RestingCount(), 2);
    TouchSparkle::PlayAt({ 50, 50 });
    EXPECT_EQ(pool->Created(), 2);
}

TEST_F(UiEffectsTest, FlashBandSweepsAdditivelyThenRestsAndResetRemovesIt)
{
    // The width of 200 sets the expected number below: halfway across, the band's centre is at
    // 100.
    auto texture = engine::Texture::Create(200, 80);
    auto image = std::make_unique<engine::GImage>();
    image->SetTexture(texture.get(), true);
    image->SetPosition({ 100, 300 });
    engine::GImage* button = static_cast<engine::GImage*>(m_panel->AddChild(std::move(image)));
    // One sweep takes 1.0 s and the pause after it 2 s, so the second sweep begins at 3.0 s.
    ButtonFlashEffect::Flash(button, 20, 0.3f, 1.0f, 2);
    FlashBand* band = ButtonFlashEffect::FindBand(button);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(m_panel->GetChildIndex(band), m_panel->GetChildIndex(button) + 1) << "drawn just above the image";

    // Builds the draw list of the whole root and counts additive items, so it tests what would be
    // drawn and not just what the band says of itself.
    auto additiveItems = [this] {
        engine::DrawList list;
        m_root->BuildDrawList(list);
        return std::count_if(list.items.begin(), list.items.end(),
                             [](const engine::DrawItem& item) { return item.blend == engine::BlendMode::Additive; });
    };
    StepUi(0.5f);
    // BandCentre writes the centre through its argument and returns false while no sweep is
    // crossing the button.
    float centre = 0.0f;
    ASSERT_TRUE(band->BandCentre(centre));
    EXPECT_NEAR(centre, 100.0f, 15.0f) << "halfway across at half the loop time";
    EXPECT_GT(additiveItems(), 0);
    // 1.5 s in total, inside the pause between 1.0 s and 3.0 s.
    StepUi(1.0f);
    EXPECT_FALSE(band->BandCentre(centre));
    EXPECT_EQ(additiveItems(), 0) << "nothing between sweeps";
    // 3.1 s in total, 0.1 s into the second sweep.
    StepUi(1.6f);
    EXPECT_TRUE(band->BandCentre(centre)) << "the next sweep after the interval";

    // Flashing with other settings while a band exists must not stack a second one: the panel
    // keeps two children, the button and its band.
    ButtonFlashEffect::Flash(button, 45, 0.2f, 0.5f, 1);
    EXPECT_EQ(m_panel->NumChildren(), 2) << "flashing again reuses the band";
    ButtonFlashEffect::Reset(button);
    EXPECT_EQ(ButtonFlashEffect::FindBand(button), nullptr);
    EXPECT_EQ(additiveItems(), 0);
}

} // namespace
