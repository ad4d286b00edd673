// Particle assets from anywhere (a damaged or hand-edited effect file):
// parsing gives an asset or nothing, never throws or crashes, and an asset
// that parses can be played and drawn for a few seconds in bounded time and
// memory, as the game would do with it.

#include "engine/core/Random.h"
#include "engine/fx/ParticleAsset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Every "ui://" address resolves, so the textures list is exercised too.
engine::Texture* Resolve(std::string_view address)
{
    static const std::unique_ptr<engine::Texture> texture = engine::Texture::Create(4, 4);
    return address.starts_with("ui://") ? texture.get() : nullptr;
}

void Play(const engine::ParticleEmitterSettings& settings)
{
    engine::Random random(1);
    engine::ParticleSystem system(settings, random);
    std::vector<engine::LayeredItem> items;
    engine::DrawContext context;
    context.out = &items;
    system.Play();
    for (int frame = 0; frame < 60 && system.IsAlive(); ++frame) {
        system.Update(1.0f / 30.0f);
        items.clear();
        system.Draw(context);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::ParticleAsset> asset = engine::ParticleAsset::Parse(text, &Resolve, "fuzz");
    if (!asset)
        return 0;
    for (const engine::ParticleEmitterSettings& emitter : asset->emitters)
        Play(emitter);
    return 0;
}
