#pragma once
// BottleColorManager: the "Color" table.

#include "game/config/BottleColor.h"
#include "game/config/Table.h"

using BottleColorManager = Table<BottleColor>;
