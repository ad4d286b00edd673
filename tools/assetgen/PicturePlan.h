#pragma once
// Which picture shows what: the scene kind and variant of every level
// picture and special series picture, and the baby animal of each of the
// sixteen animal pictures.
//
// Levels show the kinds in catalogue order, so neighbouring levels differ and
// a kind comes back only after every other kind has been shown (45 levels
// later); a kind that comes back shows another light or season, and the
// detail grows with the level number.

#include <string>
#include <vector>

#include "tools/assetgen/Scenes.h"

namespace assetgen {

struct PicturePlan {
    std::string name; // file stem under imgs/
    int level = 0;    // 1..110 for level pictures, 0 for the special ones
    int series = -1;  // special series 0..6 (0: baby animals), -1 for level pictures
    int animal = -1;  // 0..15 in series 0, else -1
    SceneKind kind = SceneKind::Landscape;
    SceneVariant variant;
};

// Every picture, level pictures 1..110 first, then the special ones in the
// order of the special image table.
std::vector<PicturePlan> PlanPictures();

} // namespace assetgen
