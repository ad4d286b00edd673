#pragma once
// SpecialPuzzleManager: the "SpecialPuzzle" table.

#include "game/config/SpecialPuzzle.h"
#include "game/config/Table.h"

using SpecialPuzzleManager = Table<SpecialPuzzle>;
