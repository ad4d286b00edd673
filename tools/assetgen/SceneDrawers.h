#pragma once
// The drawing of each scene kind, one function per kind, grouped by the file
// that holds them. Each paints the whole picture area; the catalogue in
// Scenes.cpp calls them. `rng` is seeded from the variant's seed.

#include <cairo.h>

#include "tools/assetgen/Scenes.h"
#include "tools/assetgen/SeededRandom.h"

namespace assetgen {

using SceneDrawer = void (*)(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesLand.cpp: the open country by season and time of day.
void DrawLandscape(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawMeadow(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawOrchard(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawSunflowers(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawAutumn(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawWinter(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawMountains(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawLavender(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawRiver(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawCamping(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawVegetableGarden(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawZenGarden(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesWild.cpp: animals in their places, hot and wild lands.
void DrawFarm(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawPond(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawSavanna(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawDesert(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawCanyon(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawJungle(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawPolar(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesWater.cpp: sea, coast and under water.
void DrawSeaside(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawUnderwater(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawLighthouse(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawIsland(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawHarbour(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawDeepSea(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesTown.cpp: towns, festivals and the ways between them.
void DrawTown(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawNightVillage(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawCastle(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawMarket(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawCanal(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawFairground(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawLanterns(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawWinterMarket(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawNightCity(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawRailway(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawAirfield(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesIndoor.cpp: tables, shelves and rooms.
void DrawFruitBowl(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawSweets(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawToys(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawInstruments(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawKitchen(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawBakery(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

// ScenesSky.cpp: the air and space above.
void DrawBalloons(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawSpace(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);
void DrawMoonBase(cairo_t* cr, SeededRandom& rng, const SceneVariant& variant);

} // namespace assetgen
