/*
 * Follows particle effects from settings to the screen. Settings, built by hand or parsed from
 * JSON, feed a ParticleSystem, which emits on Play, moves its particles on Update and turns them
 * into draw items on Draw. A ParticleView places such systems in the UI tree, where the root
 * updates and draws them. Seeded random generators make runs repeatable, so the tests can compare
 * two systems particle by particle or work out counts and ages beforehand.
 */
#include "engine/fx/ParticleAsset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/GRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Settings for `count` particles thrown in every direction at time 0. Equal lifetime limits make
// them all die at the same age, while speed still varies between 100 and 300. The texture is a
// plain pointer, so the caller has to keep it alive.
ParticleEmitterSettings Burst(int count, float lifetime, Texture* texture)
{
    ParticleEmitterSettings s;
    s.textures = { texture };
    s.duration = 0.0f;
    s.bursts = { { 0.0f, count } };
    s.lifetimeMin = s.lifetimeMax = lifetime;
    s.speedMin = 100.0f;
    s.speedMax = 300.0f;
    s.spread = 360.0f;
    s.gravity = { 0.0f, 500.0f };
    return s;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // Held by the fixture so that it outlives the systems, which are locals of each test.
    std::unique_ptr<Texture> m_texture = Texture::Create(8, 8);
};

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles)
{
    ParticleEmitterSettings settings = Burst(20, 2.0f, m_texture.get());
    settings.rate = 30.0f;
    settings.duration = 1.0f;
    settings.spinMin = -90.0f;
    settings.spinMax = 90.0f;
    settings.startColors = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 } };
    // Each system draws from a generator of its own; with a shared one, the draws of the first
    // would shift those of the next.
    Random randomA(7), randomB(7), randomC(8);
    ParticleSystem a(settings, randomA), b(settings, randomB), c(settings, randomC);
    for (ParticleSystem* system : { &a, &b, &c }) {
        system->Play();
        for (int frame = 0; frame < 40; ++frame)
            system->Update(1.0f / 60.0f);
    }
    // Sizes are compared first because the loop indexes b by a's count.
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    ASSERT_FALSE(a.Particles().empty());
    bool cDiffers = false;
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].color, b.Particles()[i].color);
        EXPECT_EQ(a.Particles()[i].rotation, b.Particles()[i].rotation);
        // c's size is not asserted, hence the bounds check. One differing position is enough.
        if (i < c.Particles().size() && !(c.Particles()[i].position == a.Particles()[i].position))
            cDiffers = true;
    }
    EXPECT_TRUE(cDiffers) << "another seed should give another spray";
}

TEST_F(ParticleSystemTest, UpdatesInFixedStepsWhateverTheFrameLength)
{
    Random randomA(3), randomB(3);
    ParticleSystem a(Burst(10, 5.0f, m_texture.get()), randomA);
    ParticleSystem b(Burst(10, 5.0f, m_texture.get()), randomB);
    a.Play();
    b.Play();
    a.Update(0.5f);
    // Both systems cover 0.5 s, but 0.01 s is shorter than a step. The remainder has to carry over
    // between calls for b to reach the same 30 steps as a.
    for (int i = 0; i < 50; ++i)
        b.Update(0.01f);
    ASSERT_EQ(a.Particles().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(a.Particles()[i].age, b.Particles()[i].age, 1e-5f);
        EXPECT_NEAR(a.Particles()[i].position.x, b.Particles()[i].position.x, 1e-3f);
        EXPECT_NEAR(a.Particles()[i].position.y, b.Particles()[i].position.y, 1e-3f);
    }
    EXPECT_NEAR(a.Particles()[0].age, 30 * ParticleSystem::kStep, 1e-5f);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndTheSystemStops)
{
    Random random(1);
    ParticleSystem system(Burst(25, 0.5f, m_texture.get()), random);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_EQ(system.Particles().size(), 25u) << "a burst at time 0 shows at once";
    system.Update(0.45f);
    EXPECT_EQ(system.Particles().size(), 25u);
    EXPECT_TRUE(system.IsAlive());
    // Brings the total to 0.55 s, past the life of 0.5 s; the 0.45 s before fell just short of it.
    system.Update(0.1f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, RateAndBurstsAddUpAndTheCapHolds)
{
    Random random(1);
    // A life of 10 s outlasts the 2 s simulated, so nothing dies and the particle count equals the
    // number emitted.
    ParticleEmitterSettings settings = Burst(5, 10.0f, m_texture.get());
    settings.rate = 60.0f;
    settings.duration = 1.0f;
    settings.bursts.push_back({ 0.5f, 7 });
    ParticleSystem system(settings, random);
    system.Play();
    system.Update(2.0f);
    // 5 at the start, 60 a second for the 1 s duration, and 7 at 0.5 s make 72. The second system
    // would reach the same number without its cap of 30.
    EXPECT_EQ(system.Particles().size(), 5u + 60u + 7u);
    EXPECT_FALSE(system.IsEmitting());

    settings.maxParticles = 30;
    ParticleSystem capped(settings, random);
    capped.Play();
    capped.Update(2.0f);
    EXPECT_EQ(capped.Particles().size(), 30u);
}

TEST_F(ParticleSystemTest, GravityPullsAndEndScaleAndAlphaShowInTheDrawItems)
{
    Random random(1);
    ParticleEmitterSettings settings = Burst(1, 1.0f, m_texture.get());
    // With no starting speed, gravity alone moves the particle.
    settings.speedMin = settings.speedMax = 0.0f;
    settings.gravity = { 0.0f, 100.0f };
    settings.size = 20.0f;
    settings.endScale = 0.5f;
    settings.startAlpha = 1.0f;
    settings.endAlpha = 0.0f;
    settings.blend = BlendMode::Additive;
    ParticleSystem system(settings, random);
    system.Play();
    system.Update(0.5f);
    ASSERT_EQ(system.Particles().size(), 1u);
    // A fall from rest gives about 0.5 * 100 * 0.5 * 0.5 = 12.5; the lower bound leaves room for
    // the error of stepping.
    EXPECT_GT(system.Particles()[0].position.y, 10.0f);

    std::vector<LayeredItem> out;
    DrawContext context;
    // A non-zero offset, so the centre checks below show that it is added to the particle's own
    // position.
    context.world.tx = 100.0f;
    context.world.ty = 200.0f;
    context.layer = 8;
    context.out = &out;
    system.Draw(context);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].layer, 8);
    EXPECT_EQ(out[0].item.blend, BlendMode::Additive);
    EXPECT_NEAR(out[0].item.dest.w, 15.0f, 0.2f);  // halfway from 20 to 10
    // Halfway from opaque to clear is 127.5, so the tolerance covers rounding and the step.
    EXPECT_NEAR(out[0].item.color.a, 127, 3);
    const Vec2 centre = out[0].item.dest.Center();
    EXPECT_NEAR(centre.x, 100.0f + system.Particles()[0].position.x, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f + system.Particles()[0].position.y, 1e-3f);
}

TEST(ParticleAssetTest, ReadsEmittersAndRejectsText)
{
    auto texture = Texture::Create(4, 4);
    // Knows a single name and answers null for others, which stands in for a missing picture.
    const auto resolve = [&](std::string_view name) -> Texture* { return name == "ui://P/a" ? texture.get() : nullptr; };
    const auto asset = ParticleAsset::Parse(R"({ "emitters": [
        { "textures": ["ui://P/a", "ui://P/missing"], "blend": "additive", "bursts": [[0, 12], [0.2, 3]],
          "lifetime": [0.5, 0.9], "speed": 250, "colors": ["#FF0000", "#00FF0080"], "endColor": "#FFFFFF",
          "alpha": [1, 0.25], "gravity": [0, 300] },
        { "rate": 5 } ] })", resolve);
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->emitters.size(), 2u);
    const ParticleEmitterSettings& e = asset->emitters[0];
    // Two names were given; the unresolved one is dropped, not kept as a null entry.
    EXPECT_EQ(e.textures.size(), 1u);
    EXPECT_EQ(e.blend, BlendMode::Additive);
    ASSERT_EQ(e.bursts.size(), 2u);
    EXPECT_EQ(e.bursts[1].count, 3);
    EXPECT_FLOAT_EQ(e.lifetimeMax, 0.9f);
    // A single number is accepted for speed, where lifetime gives a pair.
    EXPECT_FLOAT_EQ(e.speedMin, 250.0f);
    ASSERT_EQ(e.startColors.size(), 2u);
    // The last two hex digits are alpha: 80 is 128.
    EXPECT_EQ(e.startColors[1], (Color { 0, 255, 0, 128 }));
    EXPECT_TRUE(e.tintToEnd);
    EXPECT_FLOAT_EQ(e.endAlpha, 0.25f);
    EXPECT_FLOAT_EQ(e.gravity.y, 300.0f);
    EXPECT_FLOAT_EQ(asset->emitters[1].rate, 5.0f);

    LogCapture log;
    EXPECT_FALSE(ParticleAsset::Parse("not json", resolve));
    // Valid JSON is refused too when it lacks the "emitters" key.
    EXPECT_FALSE(ParticleAsset::Parse(R"({"emitter": []})", resolve));
}

TEST(ParticleViewTest, DrawsInTheTreeOnItsLayerAndStopsTickingWhenSpent)
{
    Resources resources;
    GRoot root(resources);
    auto texture = Texture::Create(4, 4);
    Random random(1);
    auto view = std::make_unique<ParticleView>();
    // AddChild takes over the unique_ptr, so this plain pointer is kept for later calls and is
    // good while the root holds the view.
    ParticleView* shown = view.get();
    shown->AddSystem(std::make_unique<ParticleSystem>(Burst(6, 0.3f, texture.get()), random));
    shown->SetPosition({ 300.0f, 400.0f });
    shown->SetRenderLayer(9);
    root.AddChild(std::move(view));
    shown->Play();

    root.Update(0.1f);
    DrawList list;
    root.BuildDrawList(list);
    ASSERT_EQ(list.items.size(), 6u);
    // In 0.1 s the fastest particle covers about 30 units and gravity adds about 2.5, so 60 is a
    // wide margin around the view's position.
    for (const DrawItem& item : list.items) {
        EXPECT_NEAR(item.dest.Center().x, 300.0f, 60.0f);
        EXPECT_NEAR(item.dest.Center().y, 400.0f, 60.0f);
    }
    EXPECT_TRUE(root.NeedsRedraw());

    // Another 0.5 s, well past the 0.3 s life.
    for (int i = 0; i < 30; ++i)
        root.Update(1.0f / 60.0f);
    EXPECT_FALSE(shown->IsAlive());
    // Cleared after the effect has ended, so a redraw request seen below could only come from the
    // one update that follows.
    root.ClearDirty();
    root.Update(1.0f / 60.0f);
    EXPECT_FALSE(root.NeedsRedraw()) << "a spent effect must not keep the screen drawing";
    // The same list is reused, so an empty result also shows that building drops the six earlier
    // items.
    root.BuildDrawList(list);
    EXPECT_TRUE(list.items.empty());
}

} // namespace
} // namespace engine
