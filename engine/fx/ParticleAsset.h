#pragma once
// ParticleAsset: a particle effect as data: one or more emitters, read from a
// JSON resource ("Effect/Spray.json"). Textures are named by UI package
// address ("ui://UtilsPkg/fx_spark") and looked up through a resolver, so the
// asset format does not depend on where pictures live.
//
// { "emitters": [ { "textures": ["ui://UtilsPkg/fx_spark"], "blend": "additive",
//     "duration": 0.1, "rate": 0, "bursts": [[0, 40]], "max": 200,
//     "spawnBox": [0, 0], "spawnRadius": 10, "lifetime": [0.6, 1.0],
//     "speed": [200, 500], "angle": -90, "spread": 360, "gravity": [0, 600],
//     "drag": 0.5, "size": 24, "startScale": [0.6, 1.2], "endScale": 0.2,
//     "spin": [-180, 180], "randomRotation": true, "flip": [0, 0],
//     "colors": ["#FFE27A", "#FF7AB8"], "endColor": "#FFFFFF",
//     "alpha": [1, 0], "fadeIn": 0.1 } ] }
// Every key is optional; a range may also be one number. A value of the wrong
// type, or a number beyond a float, keeps the default; counts and the rate
// are cut to 10000.

#include "engine/fx/ParticleEmitterSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct ParticleAsset {
    using TextureResolver = std::function<Texture*(std::string_view address)>;

    std::vector<ParticleEmitterSettings> emitters;

    // Null and a log line naming `source` when the text is not such an asset.
    // Unknown textures are left out (logged); an emitter without any draws nothing.
    static std::optional<ParticleAsset> Parse(std::string_view json, const TextureResolver& resolve,
                                              std::string_view source = "particle asset");
    // Reads "<path>.json" from the current UI context's resources; textures
    // come from its packages (each package named is added on first use).
    static std::optional<ParticleAsset> Load(std::string_view path);
};

} // namespace engine
