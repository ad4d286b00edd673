/*
 * Keeps one on/off setting in the stored preferences, where any non-zero number reads as on.
 */
#include "game/ui/HighContrast.h"

#include "game/core/PlayerPrefsMgr.h"

bool HighContrast::On() { return PlayerPrefsMgr::GetInt(Key, 0) != 0; }

void HighContrast::Set(bool on) { PlayerPrefsMgr::SetInt(Key, on ? 1 : 0, true); }
