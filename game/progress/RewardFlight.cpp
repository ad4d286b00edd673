/*
 * Records a reward as owed, sends items flying and settles the debt when they land. Start serves a
 * new claim. Fly alone serves a debt already recorded, which Start would record twice.
 */
#include "game/progress/RewardFlight.h"

#include "game/core/MessageSender.h"

void RewardFlight::Start(RewardKind kind, int amount, const Path& path, std::weak_ptr<void> owner,
                         std::function<void()> landed)
{
    PendingRewards::Record(kind, amount);
    Fly(kind, amount, path, std::move(owner), std::move(landed));
}

void RewardFlight::Fly(RewardKind kind, int amount, const Path& path, std::weak_ptr<void> owner,
                       std::function<void()> landed)
{
    // However the flight ends (its last item, or no flight at all), it pays once.
    auto land = [kind, amount, owner = std::move(owner), landed = std::move(landed),
                 paid = std::make_shared<bool>(false)] {
        // Copies of this lambda share one flag through the shared_ptr, so whichever runs first
        // pays.
        if (*paid)
            return;
        *paid = true;
        PendingRewards::Settle(kind, amount);
        // An empty owner counts as expired, so landed does not run for it.
        if (landed && !owner.expired())
            landed();
    };
    IMessageResult* answer = MessageSender::Send<MessageId::FlyItem>(path.from, path.to, land, path.target, StartScale,
                                                 path.icon, Count, CurveOffset);
    if (!answer)
        land();
}
