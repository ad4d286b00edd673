/*
 * Forwards Init to PendingRewards::SettleAll and keeps no state.
 */
#include "game/progress/PendingRewardMgr.h"

#include "game/progress/PendingRewards.h"

void PendingRewardMgr::Init() { PendingRewards::SettleAll(); }
