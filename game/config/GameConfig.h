#pragma once
// GameConfig: the configuration of one run: its seven tables, its texts, its
// language and its service settings. The game's root makes one before any module (a test makes one
// where it needs them); while it lives its parts are the run's current ones,
// which the static-style APIs (ThemeManager::GetDatas, Localization::Translate,
// LanguageMgr::GetLanguage, ...) act on. Tables are parsed on first use.

#include "game/config/BottleColorManager.h"
#include "game/config/EffectManager.h"
#include "game/config/GameSettings.h"
#include "game/config/LanguageMgr.h"
#include "game/config/Localization.h"
#include "game/config/SoundManager.h"
#include "game/config/SpecialImageManager.h"
#include "game/config/SpecialPuzzleManager.h"
#include "game/config/TaskManager.h"
#include "game/config/ThemeManager.h"

struct GameConfig {
    GameSettings settings;
    LanguageMgr language;
    Localization texts;
    ThemeManager themes;
    TaskManager tasks;
    SoundManager sounds;
    EffectManager effects;
    SpecialPuzzleManager specialPuzzles;
    SpecialImageManager specialImages;
    BottleColorManager colours;
};
