#pragma once
// HolderEffect: a particle effect that plays in a window for as long as the
// window's content lives, at the centre of one of its empty holder graphs
// ("imgEffect1"). The effect's asset is a resource path without ".json".

#include "engine/ui/Forward.h"

#include <string_view>

class HolderEffect {
public:
    // False (and nothing placed) when the holder or the asset is missing.
    static bool Place(engine::GComponent& content, std::string_view holder, std::string_view assetPath);
};
