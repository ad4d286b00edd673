// TEMPORARY while the scenes are being drawn.
#include "tools/assetgen/SceneDrawers.h"
namespace assetgen {
#define PENDING(name) void name(cairo_t* cr, SeededRandom& rng, const SceneVariant& v) { DrawLandscape(cr, rng, v); }
PENDING(DrawFarm) PENDING(DrawPond) PENDING(DrawSavanna) PENDING(DrawDesert) PENDING(DrawCanyon) PENDING(DrawJungle) PENDING(DrawPolar)
PENDING(DrawLighthouse) PENDING(DrawIsland) PENDING(DrawHarbour) PENDING(DrawDeepSea)
PENDING(DrawMarket) PENDING(DrawCanal) PENDING(DrawFairground) PENDING(DrawLanterns) PENDING(DrawWinterMarket) PENDING(DrawNightCity) PENDING(DrawRailway) PENDING(DrawAirfield)
PENDING(DrawToys) PENDING(DrawInstruments) PENDING(DrawKitchen) PENDING(DrawBakery)
PENDING(DrawMoonBase)
}
