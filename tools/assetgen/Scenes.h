#pragma once
// The picture scenes: each kind is one composition of its own (subjects,
// placement, horizon and palette), drawn over the whole picture area from a
// seed. The catalogue in Scenes.cpp names every kind and what it shows.

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// In the order the levels first show them: simple and bold first, busier later.
enum class SceneKind {
    Balloons, Seaside, Orchard, Underwater, Winter, FruitBowl, Sunflowers, Space,
    Autumn, Desert, Toys, Lighthouse, Farm, NightVillage, Mountains, Sweets,
    Pond, Castle, Savanna, Instruments, Island, Town, Canyon, Polar,
    Kitchen, Harbour, Lavender, MoonBase, River, Market, DeepSea, Camping,
    Railway, ZenGarden, Jungle, Fairground, Canal, Bakery, Meadow, Airfield,
    Lanterns, WinterMarket, VegetableGarden, NightCity, Landscape,
    Count
};
constexpr int kSceneKindCount = static_cast<int>(SceneKind::Count);

// What one drawing of a kind varies by: its seed, which showing of the kind
// it is (a kind that comes back changes its light or season), and how much
// detail it carries (0 plain .. 1 busy; later levels get more).
struct SceneVariant {
    std::uint64_t seed = 1;
    int take = 0;
    double detail = 0.5;
};

struct SceneInfo {
    const char* name;                  // short, lower case: "harbour"
    std::vector<std::string> subjects; // what a player sees in it
};

const SceneInfo& DescribeScene(SceneKind kind);
void DrawScene(cairo_t* cr, SceneKind kind, const SceneVariant& variant);

} // namespace assetgen
