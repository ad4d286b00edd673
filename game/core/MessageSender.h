#pragma once
// MessageSender: the way to send. Send<Id>(fields...) builds the payload kind
// that MessageTraits binds to the id, fills it with the fields in order,
// dispatches it, and returns the handler's answer as the id's result kind
// (null when no module answered; nothing at all for ids that answer nothing).
// Read the answer at once: it is recycled at the dispatcher's next tick.
//
//   MessageSender::Send<MessageId::AddCoins>(50);                 // IntResult*
//   MessageSender::Send<MessageId::PlaySound>("click");           // IntResult*
//   MessageSender::Send<MessageId::StartLevel>(level, 0, 0);      // void
//
// Shortcuts send fixed ids and read the answer for the caller; a missing
// answer reads as "no" (VideoReady false, CoinCount 0).

#include "engine/core/Assert.h"
#include "engine/core/Geometry.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageTraits.h"

#include <string_view>
#include <type_traits>
#include <utility>

class MessageSender {
public:
    template <MessageId Id, class... Fields>
    static auto Send(Fields&&... fields)
    {
        using Traits = MessageTraits<Id>;
        IMessage* message = Traits::Payload::Create(Id, std::forward<Fields>(fields)...);
        IMessageResult* answer = MessageDispatcher::Send(message, true);
        if constexpr (std::is_void_v<typename Traits::Result>) {
            return;
        } else {
            PUZZLE_ASSERT(!answer || &answer->PoolType() == &PoolTypeId::Of<typename Traits::Result>(),
                          "a handler answered with another result kind than its id's");
            return static_cast<typename Traits::Result*>(answer);
        }
    }

    // A message built by the caller with its kind's Create; the answer untyped.
    static IMessageResult* Send(IMessage* message) { return MessageDispatcher::Send(message, true); }

    // ShowRewardedVideo; the callback receives whether the video paid out.
    // With no module to show one, it receives false at once.
    static void RequestVideo(BoolCallback callback);
    // ShowInterstitial; the callback receives whether one was shown (false at
    // once with no module to show one, so the caller always goes on).
    static void RequestInterstitial(BoolCallback callback);
    // QueryRewardedReady: whether a rewarded video can show.
    static bool VideoReady();
    // QueryCoins: the coin balance.
    static int CoinCount();
    // AddCoins, then AnalyticsEvent ("InCome", source) when a source is given.
    static void GrantCoins(int amount, std::string_view source);
    // AnalyticsEvent (key, value).
    static void TrackEvent(std::string_view key, std::string_view value);
    // SpendCoins; the answer is ignored.
    static void ChargeCoins(int amount);
    // PlaySound: plays the named sound once.
    static void PlaySfx(std::string_view name);
    // FlyItem: flies count + 1 items from `from` to `to`, `done` after the last lands.
    static void FlyCoins(engine::Vec2 from, engine::Vec2 to, Action done, engine::GObject* target,
                         float startScale, std::string_view icon, int count, int curveOffset);
};
