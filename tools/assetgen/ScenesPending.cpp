// TEMPORARY while the scenes are being drawn.
#include "tools/assetgen/SceneDrawers.h"
namespace assetgen {
#define PENDING(name) void name(cairo_t* cr, SeededRandom& rng, const SceneVariant& v) { DrawLandscape(cr, rng, v); }



PENDING(DrawToys) PENDING(DrawInstruments) PENDING(DrawKitchen) PENDING(DrawBakery)
PENDING(DrawMoonBase)
}
