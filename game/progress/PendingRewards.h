#pragma once
// PendingRewards: rewards the player has claimed but that have not been paid
// yet, kept in the save so that closing the game cannot lose them.
//
// Rewards are paid when their flying coins land, a second or two after the
// tap. A claim is recorded here first (and written at once), the landing pays
// it and takes it off again, and whatever is still recorded when the game
// starts next time is paid then (PendingRewardMgr):
//
//   tap        Record(kind, n)     saved: pending += n
//   landing    Settle(kind, n)     paid n; saved: pending -= n
//   next start SettleAll()         paid what is left; saved: pending = 0
//
// Coins are paid with AddCoins; while no module answers it the coins stay
// recorded for a later settle. Coins and their record reach the store in one
// batch of the buffered preferences, so neither can land without the other.
// Tips are written straight to the store, and so is their record: both in one
// transaction (GameParams::SetTips with the record), for the same reason.

#include "game/progress/ProgressStorage.h"

#include <string_view>

enum class RewardKind { Coins, Tips };

class PendingRewards {
public:
    static constexpr const char* CoinsKey = "_PendingRewardCoins";
    static constexpr const char* TipsKey = "_PendingRewardTips";

    // Adds `amount` to what is owed and writes it now.
    static void Record(RewardKind kind, int amount);
    // Pays `amount` and takes it off what is owed.
    static void Settle(RewardKind kind, int amount);
    // Pays everything still owed (at start-up, before anything else is claimed).
    static void SettleAll();
    // What is owed now.
    static int Pending(RewardKind kind);

private:
    static std::string_view Key(RewardKind kind);
    static StoreRoute Route(RewardKind kind);
    static void Store(RewardKind kind, int amount);
    // Pays `amount` and leaves `owedAfter` recorded, in one transaction; coins
    // nobody took (the coins module is missing) stay owed.
    static void PayAndOwe(RewardKind kind, int amount, int owedAfter);
};
