#pragma once
// MessageSender: the typed way to send. Each Send builds the message of the
// kind its arguments name, dispatches it with KeepResult true, and returns the
// handler's result (null when no module answered). Read the result at once;
// it is recycled at the dispatcher's next tick.
//
// Overloads. `long` of the message kinds is std::int64_t; pass an int64 (or a
// `long` literal) to reach the Long kinds: a plain int picks IntMessage.
// Lambdas taking a bool pick the BoolCallback overloads, lambdas taking
// nothing the Action ones; the (int, int, flag) form takes only a real bool. There is no Send for Int2VectorComponentMessage;
// build one with its Create and use Send(message).
//
// Shortcuts send fixed ids and read the answer for the caller; a missing
// answer reads as "no" (VideoReady false, CoinCount 0).

#include "engine/core/Geometry.h"
#include "game/core/Messages.h"
#include "game/core/MessageId.h"
#include "game/tasks/TaskType.h"

#include <concepts>
#include <cstdint>
#include <string_view>

class IMessageResult;

class MessageSender {
public:
    // A message built by the caller.
    static IMessageResult* Send(IMessage* message);

    static IMessageResult* Send(MessageId id);                                          // SignalMessage
    static IMessageResult* Send(MessageId id, int value);                               // IntMessage
    static IMessageResult* Send(MessageId id, int value1, int value2);                  // Int2Message
    // Exactly a bool: a captureless lambda converts to bool through its function
    // pointer, which would make the Action overload below ambiguous.
    static IMessageResult* Send(MessageId id, int value1, int value2, std::same_as<bool> auto flag) // Int2BoolMessage
    {
        return Send(Int2BoolMessage::Create(id, value1, value2, flag));
    }
    static IMessageResult* Send(MessageId id, int value1, int value2, Action done);     // Int2ActionMessage
    static IMessageResult* Send(MessageId id, int value1, int value2, int value3);      // Int3Message
    static IMessageResult* Send(MessageId id, int value1, int value2, int value3, int value4); // Int4Message
    static IMessageResult* Send(MessageId id, std::int64_t value);                      // LongMessage
    static IMessageResult* Send(MessageId id, std::string_view text);                   // StringMessage
    static IMessageResult* Send(MessageId id, std::string_view text1, std::string_view text2); // String2Message
    static IMessageResult* Send(MessageId id, std::string_view text, std::int64_t value);      // StringLongMessage
    static IMessageResult* Send(MessageId id, std::string_view text, int value, Action done);  // StringIntActionMessage
    static IMessageResult* Send(MessageId id, int value, engine::Vec2 point);           // IntVectorMessage
    static IMessageResult* Send(MessageId id, int value1, int value2, engine::Vec2 point); // Int2VectorMessage
    static IMessageResult* Send(MessageId id, engine::Vec2 point);                      // VectorMessage
    // Point first here, flag first in VectorBoolMessage::Create.
    static IMessageResult* Send(MessageId id, engine::Vec2 point, bool flag);           // VectorBoolMessage
    static IMessageResult* Send(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done); // VectorPairActionMessage
    static IMessageResult* Send(MessageId id, TaskData& task);                          // TaskDataMessage
    static IMessageResult* Send(MessageId id, TaskType kind, int amount, bool flag);    // TaskProgressMessage
    static IMessageResult* Send(MessageId id, BoolCallback callback);                   // CallbackMessage
    static IMessageResult* Send(MessageId id, BoolCallback callback, std::string_view text); // CallbackStringMessage
    static IMessageResult* Send(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done,
                                engine::GObject* target, float startScale, std::string_view icon,
                                int count, int curveOffset);                            // FlyItemMessage

    // ShowRewardedVideo; the callback receives whether the video paid out.
    static void RequestVideo(BoolCallback callback);
    // ShowInterstitial; the callback receives whether one was shown.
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
