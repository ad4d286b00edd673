#pragma once
// PendingRewardMgr: at start-up, pays the rewards that were claimed in an
// earlier run whose game closed before their coins had landed (PendingRewards).
// Second stage, after ShopMgr and PuzzleGame: its Init needs AddCoins
// answered and the progress store loaded.

#include "game/core/IModule.h"

class PendingRewardMgr final : public IModule {
public:
    void Init() override;
    void Release() override {}
};
