#pragma once
// GameModules: the game's two stages of modules, in creation order, for the
// ModuleHost. This is the one place that knows every module: adding a module
// to the game is one line here, at its place in the order.

#include "game/core/ModuleHost.h"

class GameModules {
public:
    // Built when the host is made: the dispatcher first.
    static ModuleHost::StageTable FirstStage();
    // Built on InitModules, once the splash has played.
    static ModuleHost::StageTable SecondStage();
};
