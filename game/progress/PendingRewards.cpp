/*
 * Keeps one owed amount per reward kind in the store and none in memory, so each call works from
 * the saved figure. Settle and SettleAll both pay through PayAndOwe.
 */
#include "game/progress/PendingRewards.h"

#include "game/core/IMessageResult.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/progress/GameParams.h"
#include "game/progress/ProgressStorage.h"

#include <algorithm>
#include <climits>
#include <string>

void PendingRewards::Record(RewardKind kind, int amount)
{
    if (amount <= 0)
        return;
    const int owed = Pending(kind);
    // Testing by subtraction avoids overflowing the sum; the debt stops at INT_MAX.
    Store(kind, owed > INT_MAX - amount ? INT_MAX : owed + amount);
}

void PendingRewards::Settle(RewardKind kind, int amount)
{
    // The full amount is paid even if less is on record: owing 30 and settling 50 pays 50 and
    // leaves 0.
    if (amount > 0)
        PayAndOwe(kind, amount, std::max(0, Pending(kind) - amount));
}

void PendingRewards::SettleAll()
{
    for (RewardKind kind : { RewardKind::Coins, RewardKind::Tips }) {
        if (const int owed = Pending(kind); owed > 0)
            PayAndOwe(kind, owed, 0);
    }
}

int PendingRewards::Pending(RewardKind kind)
{
    return std::max(0, ProgressStorage::ReadInt(Key(kind), 0, Route(kind)));
}

std::string_view PendingRewards::Key(RewardKind kind) { return kind == RewardKind::Coins ? CoinsKey : TipsKey; }

StoreRoute PendingRewards::Route(RewardKind kind)
{
    return kind == RewardKind::Coins ? StoreRoute::Buffered : StoreRoute::Straight;
}

void PendingRewards::Store(RewardKind kind, int amount)
{
    ProgressStorage::WriteInt(Key(kind), amount, Route(kind));
    // Written now, together with the balance the payment may have left pending.
    if (Route(kind) == StoreRoute::Buffered)
        PlayerPrefsMgr::FlushPending();
}

void PendingRewards::PayAndOwe(RewardKind kind, int amount, int owedAfter)
{
    if (kind == RewardKind::Tips) {
        GameParams::SetTips(amount, TipsKey, owedAfter);
        return;
    }
    // Payment comes before Store, whose flush then writes balance and record together. A null or
    // false answer leaves the record untouched.
    IMessageResult* answer = MessageSender::Send<MessageId::AddCoins>(amount);
    if (answer && answer->AsBool())
        Store(kind, owedAfter);
}
