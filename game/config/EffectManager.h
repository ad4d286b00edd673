#pragma once
// EffectManager: the "effects" table. The caller loads the effect asset at a
// record's URL (the effects module owns the particle systems).

#include "game/config/Effect.h"
#include "game/config/Table.h"

#include <string_view>

class EffectManager : public Table<Effect> {
public:
    // The first record named `name`, or null.
    static const Effect* LoadByName(std::string_view name) { return FirstNamed(name); }
    // Whether some record's URL is `url`.
    static bool Exsit(std::string_view url) { return HasUrl(url); }
};
