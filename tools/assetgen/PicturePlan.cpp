/*
 * Builds the full list of pictures in its final order, levels first and then the special images. A
 * level's kind, take and detail are computed from its number, while a special image's place in
 * kSpecialImages selects an animal or a cell of kSeries. Nothing here is random: seeds are plain
 * functions of the number, so the same plan comes out on each run.
 */
#include "tools/assetgen/PicturePlan.h"

#include <cstdint>

#include "tools/assetgen/Animals.h"
#include "tools/assetgen/SpecialImages.h"

namespace assetgen {
namespace {

// Both the row length of kSeries and the divisor that turns an index into a row and a column.
constexpr int kSeriesLength = 5;

// Each series in its own theme, five different kinds or takes of a kind.
struct SeriesPicture {
    SceneKind kind;
    int take;
};
const SeriesPicture kSeries[6][kSeriesLength] = {
    // flowers
    { { SceneKind::Meadow, 1 }, { SceneKind::Orchard, 1 }, { SceneKind::Sunflowers, 1 }, { SceneKind::Lavender, 1 }, { SceneKind::ZenGarden, 1 } },
    // the sea
    { { SceneKind::Underwater, 1 }, { SceneKind::Lighthouse, 1 }, { SceneKind::Island, 1 }, { SceneKind::DeepSea, 1 }, { SceneKind::Seaside, 1 } },
    // desserts
    { { SceneKind::Sweets, 1 }, { SceneKind::Bakery, 1 }, { SceneKind::Sweets, 2 }, { SceneKind::Bakery, 2 }, { SceneKind::Sweets, 3 } },
    // space
    { { SceneKind::Space, 1 }, { SceneKind::MoonBase, 1 }, { SceneKind::Space, 2 }, { SceneKind::MoonBase, 2 }, { SceneKind::Space, 3 } },
    // small town
    { { SceneKind::Town, 1 }, { SceneKind::Canal, 1 }, { SceneKind::Market, 1 }, { SceneKind::NightVillage, 1 }, { SceneKind::WinterMarket, 1 } },
    // four seasons: spring, summer, autumn, winter, and the year's turn at dusk
    { { SceneKind::Orchard, 2 }, { SceneKind::Landscape, 1 }, { SceneKind::Autumn, 1 }, { SceneKind::Winter, 1 }, { SceneKind::Landscape, 3 } },
};

// With 110 levels these seeds end at 872090, below the first special seed in use, 2175664 for
// index 16, so no two pictures share one.
std::uint64_t LevelSeed(int level) { return 1000u + static_cast<std::uint64_t>(level) * 7919u; }
std::uint64_t SpecialSeed(int index) { return 500000u + static_cast<std::uint64_t>(index) * 104729u; }

} // namespace

std::vector<PicturePlan> PlanPictures()
{
    std::vector<PicturePlan> plans;
    for (int level = 1; level <= kLevelPictureCount; ++level) {
        PicturePlan plan;
        plan.name = std::to_string(level);
        plan.level = level;
        plan.kind = static_cast<SceneKind>((level - 1) % kSceneKindCount);
        // With 45 kinds, level 46 is back at the first kind with take 1 and detail 45 / 109, about
        // 0.41. Detail runs from 0 at the first level to 1 at the last.
        plan.variant = { LevelSeed(level), (level - 1) / kSceneKindCount, (level - 1) / double(kLevelPictureCount - 1) };
        plans.push_back(plan);
    }
    for (std::size_t i = 0; i < kSpecialImageCount; ++i) {
        const int index = static_cast<int>(i);
        PicturePlan plan;
        plan.name = kSpecialImages[i];
        if (index < kAnimalCount) {
            plan.series = 0;
            plan.animal = index;
        } else {
            plan.series = 1 + (index - kAnimalCount) / kSeriesLength;
            // Index 23 with 16 animals is 7 past them: series 2, column 2, the Island picture. The
            // image table may hold at most six full rows after the animals.
            const SeriesPicture& picture = kSeries[plan.series - 1][(index - kAnimalCount) % kSeriesLength];
            plan.kind = picture.kind;
            plan.variant = { SpecialSeed(index), picture.take, 0.7 };
        }
        plans.push_back(plan);
    }
    return plans;
}

} // namespace assetgen
