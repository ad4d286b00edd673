#include "game/progress/PendingRewards.h"

#include "game/core/IMessageResult.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/progress/GameParams.h"

#include <algorithm>
#include <climits>
#include <string>

void PendingRewards::Record(RewardKind kind, int amount)
{
    if (amount <= 0)
        return;
    const int owed = Pending(kind);
    Store(kind, owed > INT_MAX - amount ? INT_MAX : owed + amount);
}

void PendingRewards::Settle(RewardKind kind, int amount)
{
    if (amount <= 0 || !Pay(kind, amount))
        return;
    Store(kind, std::max(0, Pending(kind) - amount));
}

void PendingRewards::SettleAll()
{
    for (RewardKind kind : { RewardKind::Coins, RewardKind::Tips }) {
        const int owed = Pending(kind);
        if (owed > 0 && Pay(kind, owed))
            Store(kind, 0);
    }
}

int PendingRewards::Pending(RewardKind kind) { return std::max(0, PlayerPrefsMgr::GetInt(Key(kind), 0)); }

std::string_view PendingRewards::Key(RewardKind kind) { return kind == RewardKind::Coins ? CoinsKey : TipsKey; }

void PendingRewards::Store(RewardKind kind, int amount)
{
    PlayerPrefsMgr::SetInt(Key(kind), amount);
    // Written now, together with the balance the payment may have left pending.
    PlayerPrefsMgr::FlushPending();
}

bool PendingRewards::Pay(RewardKind kind, int amount)
{
    if (kind == RewardKind::Tips) {
        GameParams::SetTips(amount);
        return true;
    }
    IMessageResult* answer = MessageSender::Send<MessageId::AddCoins>(amount);
    return answer && answer->AsBool();
}
