#pragma once
// The picture scenes: each fills the whole picture area with one seeded
// composition of large shapes and distinct colour regions.

#include <cairo.h>
#include <cstdint>

namespace assetgen {

enum class SceneKind {
    Landscape, Seaside, Balloons, FruitBowl, Meadow, Underwater, Castle,
    Mosaic, Town, NightVillage, Winter, Autumn, Sweets, Space,
};
constexpr int kSceneKindCount = 14;

void DrawScene(cairo_t* cr, SceneKind kind, std::uint64_t seed);

} // namespace assetgen
