/*
 * Looks up a scene's description and drawing routine in one static table, and draws the scene on a
 * cairo context. Both public functions take the same path: the kind is turned into a row index,
 * and that row supplies either the text or the drawer. The table is built on first use and is
 * constant afterwards, so the two share no changing state and may be called in any order. For a
 * drawing, the variant supplies the random seed and decides whether the picture is mirrored.
 */
#include "tools/assetgen/Scenes.h"

#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/SceneDrawers.h"

namespace assetgen {
namespace {

// Keeps a scene's words beside the function that paints it, so a change to what a drawer shows can
// be matched in the same row.
struct CatalogueEntry {
    SceneKind kind;
    // The scene's short name, followed by the list of things to be seen in it.
    SceneInfo info;
    // Called with the cairo context, the freshly seeded generator and the variant.
    SceneDrawer draw;
};

// One row per kind, in the order of the enum.
const std::vector<CatalogueEntry>& Catalogue()
{
    // A function-local static is built once, on the first call, and lives until the program ends.
    // That is what lets the functions below hand out references into it. A new kind needs its row
    // at the same position as its enumerator: a row put in too early shifts all the rows after it,
    // and those kinds would then get their neighbour's words and picture.
    static const std::vector<CatalogueEntry> rows = {
        { SceneKind::Balloons, { "hot-air balloons", { "hot-air balloons", "green hills", "clouds" } }, DrawBalloons },
        { SceneKind::Seaside, { "beach", { "sandy beach", "sunshade", "sailing boats", "palm island", "shells" } }, DrawSeaside },
        { SceneKind::Orchard, { "spring orchard", { "blossoming trees", "tulip rows", "farmhouse", "birds" } }, DrawOrchard },
        { SceneKind::Underwater, { "coral reef", { "reef fish", "corals", "seaweed", "sandy floor" } }, DrawUnderwater },
        { SceneKind::Winter, { "snowy field", { "snowman", "snowy pines", "falling snow" } }, DrawWinter },
        { SceneKind::FruitBowl, { "fruit bowl", { "bowl of fruit", "window", "vase of flowers", "wooden table" } }, DrawFruitBowl },
        { SceneKind::Sunflowers, { "sunflower field", { "sunflowers", "wheat field", "barn", "summer sky" } }, DrawSunflowers },
        { SceneKind::Space, { "outer space", { "planets", "rocket", "stars", "nebula" } }, DrawSpace },
        { SceneKind::Autumn, { "autumn path", { "autumn trees", "country path", "falling leaves" } }, DrawAutumn },
        { SceneKind::Desert, { "desert", { "sand dunes", "camel caravan", "oasis palms" } }, DrawDesert },
        { SceneKind::Toys, { "toy shelf", { "teddy bear", "building blocks", "toy train", "ball", "rocking horse" } }, DrawToys },
        { SceneKind::Lighthouse, { "lighthouse", { "lighthouse", "rocky cliffs", "waves", "gulls" } }, DrawLighthouse },
        { SceneKind::Farm, { "farm", { "red barn", "tractor", "cows", "hay bales", "fields" } }, DrawFarm },
        { SceneKind::NightVillage, { "village at night", { "moon", "northern lights", "lit houses", "pines" } }, DrawNightVillage },
        { SceneKind::Mountains, { "mountain lake", { "snowy peaks", "alpine lake", "chalet", "fir trees" } }, DrawMountains },
        { SceneKind::Sweets, { "sweet shop", { "cupcakes", "lollipops", "doughnuts", "bunting" } }, DrawSweets },
        { SceneKind::Pond, { "duck pond", { "ducks", "water lilies", "reeds", "frog", "willow" } }, DrawPond },
        { SceneKind::Castle, { "castle", { "castle towers", "flags", "hill road", "trees" } }, DrawCastle },
        { SceneKind::Savanna, { "savanna", { "giraffes", "elephant", "acacia trees", "setting sun" } }, DrawSavanna },
        { SceneKind::Instruments, { "music room", { "guitar", "violin", "drum", "piano keys", "trumpet" } }, DrawInstruments },
        { SceneKind::Island, { "tropical island", { "palm trees", "lagoon", "sea turtle", "hut" } }, DrawIsland },
        { SceneKind::Town, { "town street", { "town houses", "shops", "street", "trees" } }, DrawTown },
        { SceneKind::Canyon, { "canyon", { "red rock mesas", "cacti", "river", "eagle" } }, DrawCanyon },
        { SceneKind::Polar, { "polar sea", { "penguins", "icebergs", "ice floes", "polar sea" } }, DrawPolar },
        { SceneKind::Kitchen, { "kitchen", { "stove", "pots and pans", "shelves", "window", "bread" } }, DrawKitchen },
        { SceneKind::Harbour, { "harbour", { "fishing boats", "quay houses", "gulls", "crates" } }, DrawHarbour },
        { SceneKind::Lavender, { "lavender fields", { "lavender rows", "stone farmhouse", "cypress trees" } }, DrawLavender },
        { SceneKind::MoonBase, { "moon base", { "astronaut", "moon craters", "lander", "the earth" } }, DrawMoonBase },
        { SceneKind::River, { "river valley", { "winding river", "stone bridge", "water mill", "hills" } }, DrawRiver },
        { SceneKind::Market, { "market", { "market stalls", "fruit and vegetables", "awnings", "flower crates" } }, DrawMarket },
        { SceneKind::DeepSea, { "deep sea", { "whale", "jellyfish", "deep water", "light from above" } }, DrawDeepSea },
        { SceneKind::Camping, { "camping", { "tent", "campfire", "lake", "starry sky" } }, DrawCamping },
        { SceneKind::Railway, { "railway", { "steam train", "viaduct", "valley", "hills" } }, DrawRailway },
        { SceneKind::ZenGarden, { "garden pagoda", { "pagoda", "cherry blossom", "koi pond", "red bridge" } }, DrawZenGarden },
        { SceneKind::Jungle, { "jungle", { "waterfall", "parrots", "jungle leaves", "monkey" } }, DrawJungle },
        { SceneKind::Fairground, { "fairground", { "ferris wheel", "carousel", "tents", "bunting" } }, DrawFairground },
        { SceneKind::Canal, { "canal town", { "canal houses", "boats", "bicycles", "bridge" } }, DrawCanal },
        { SceneKind::Bakery, { "bakery", { "cakes", "loaves", "pastries", "shop counter" } }, DrawBakery },
        { SceneKind::Meadow, { "flower meadow", { "wild flowers", "butterflies", "green hills" } }, DrawMeadow },
        { SceneKind::Airfield, { "airfield", { "biplanes", "hangar", "windsock", "runway" } }, DrawAirfield },
        { SceneKind::Lanterns, { "lantern festival", { "paper lanterns", "fireworks", "river boats", "night" } }, DrawLanterns },
        { SceneKind::WinterMarket, { "winter market", { "market huts", "lit tree", "snowy roofs", "garlands" } }, DrawWinterMarket },
        { SceneKind::VegetableGarden, { "vegetable garden", { "vegetable beds", "scarecrow", "greenhouse", "watering can" } }, DrawVegetableGarden },
        { SceneKind::NightCity, { "city at night", { "skyline", "lit windows", "river", "bridge" } }, DrawNightCity },
        { SceneKind::Landscape, { "countryside", { "rolling hills", "cottage", "trees", "flowers" } }, DrawLandscape },
    };
    return rows;
}

// The enum value itself is the index, so enumerators must count up from zero without gaps. The
// row's own `kind` is not compared and the index is not range-checked: a value with no row would
// read past the end of the vector.
const CatalogueEntry& Entry(SceneKind kind) { return Catalogue()[static_cast<std::size_t>(kind)]; }

} // namespace

// The reference points into the static table, so callers may keep it without copying.
const SceneInfo& DescribeScene(SceneKind kind) { return Entry(kind).info; }

// Leaves the context's transformation as it found it, so several scenes can be drawn in turn on
// one context.
void DrawScene(cairo_t* cr, SceneKind kind, const SceneVariant& variant)
{
    // A new generator for each call makes the random sequence depend on the seed alone, not on
    // scenes drawn earlier. Within a drawer the order of draws matters: one extra number taken
    // early changes all that follow.
    SeededRandom rng(variant.seed);
    // The third and fourth showings of a kind are drawn mirrored, so the
    // composition turns round as well as the light changing.
    const bool mirrored = (variant.take / 2) % 2 == 1;
    // Saved whether or not the picture is mirrored, so that the restore below is always paired.
    cairo_save(cr);
    if (mirrored) {
        // Cairo applies the later call to the coordinates first: x becomes -x, then moves right by
        // the width, ending at width - x. A point a quarter of the way across thus lands at three
        // quarters. In the other order the picture would fall wholly left of the visible area.
        cairo_translate(cr, kPictureWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    // Drawers work in the same unmirrored coordinates either way, but anything with a reading
    // direction, such as lettering, comes out reversed on mirrored takes.
    Entry(kind).draw(cr, rng, variant);
    cairo_restore(cr);
}

} // namespace assetgen
