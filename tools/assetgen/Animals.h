#pragma once
// The sixteen baby animals of the first special series ("dongwu1" .. "dongwu16"),
// each a friendly vector drawing on its own scene.

#include <cairo.h>

namespace assetgen {

constexpr int kAnimalCount = 16;

// Names in picture order: chick, kitten, puppy, bunny, duckling, piglet, lamb,
// fox cub, panda cub, owlet, fawn, penguin chick, calf, foal, seal pup, bear cub.
const char* AnimalName(int index);
// Where it is drawn, or what with: "duck pond", "ball of wool".
const char* AnimalSetting(int index);

// Draws animal `index` (0-based) with its background over the whole picture.
void DrawAnimal(cairo_t* cr, int index);

} // namespace assetgen
