#include "game/core/MessageSender.h"

#include "game/core/IMessageResult.h"
#include "game/core/MessageDispatcher.h"

#include <utility>

IMessageResult* MessageSender::Send(IMessage* message) { return MessageDispatcher::Send(message, true); }

IMessageResult* MessageSender::Send(MessageId id) { return Send(SignalMessage::Create(id)); }

IMessageResult* MessageSender::Send(MessageId id, int value) { return Send(IntMessage::Create(id, value)); }

IMessageResult* MessageSender::Send(MessageId id, int value1, int value2)
{
    return Send(Int2Message::Create(id, value1, value2));
}

IMessageResult* MessageSender::Send(MessageId id, int value1, int value2, Action done)
{
    return Send(Int2ActionMessage::Create(id, value1, value2, std::move(done)));
}

IMessageResult* MessageSender::Send(MessageId id, int value1, int value2, int value3)
{
    return Send(Int3Message::Create(id, value1, value2, value3));
}

IMessageResult* MessageSender::Send(MessageId id, int value1, int value2, int value3, int value4)
{
    return Send(Int4Message::Create(id, value1, value2, value3, value4));
}

IMessageResult* MessageSender::Send(MessageId id, std::int64_t value) { return Send(LongMessage::Create(id, value)); }

IMessageResult* MessageSender::Send(MessageId id, std::string_view text) { return Send(StringMessage::Create(id, text)); }

IMessageResult* MessageSender::Send(MessageId id, std::string_view text1, std::string_view text2)
{
    return Send(String2Message::Create(id, text1, text2));
}

IMessageResult* MessageSender::Send(MessageId id, std::string_view text, std::int64_t value)
{
    return Send(StringLongMessage::Create(id, text, value));
}

IMessageResult* MessageSender::Send(MessageId id, std::string_view text, int value, Action done)
{
    return Send(StringIntActionMessage::Create(id, text, value, std::move(done)));
}

IMessageResult* MessageSender::Send(MessageId id, int value, engine::Vec2 point)
{
    return Send(IntVectorMessage::Create(id, value, point));
}

IMessageResult* MessageSender::Send(MessageId id, int value1, int value2, engine::Vec2 point)
{
    return Send(Int2VectorMessage::Create(id, value1, value2, point));
}

IMessageResult* MessageSender::Send(MessageId id, engine::Vec2 point) { return Send(VectorMessage::Create(id, point)); }

IMessageResult* MessageSender::Send(MessageId id, engine::Vec2 point, bool flag)
{
    return Send(VectorBoolMessage::Create(id, flag, point));
}

IMessageResult* MessageSender::Send(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done)
{
    return Send(VectorPairActionMessage::Create(id, from, to, std::move(done)));
}

IMessageResult* MessageSender::Send(MessageId id, TaskData& task) { return Send(TaskDataMessage::Create(id, &task)); }

IMessageResult* MessageSender::Send(MessageId id, TaskType kind, int amount, bool flag)
{
    return Send(TaskProgressMessage::Create(id, kind, amount, flag));
}

IMessageResult* MessageSender::Send(MessageId id, BoolCallback callback)
{
    return Send(CallbackMessage::Create(id, std::move(callback)));
}

IMessageResult* MessageSender::Send(MessageId id, BoolCallback callback, std::string_view text)
{
    return Send(CallbackStringMessage::Create(id, std::move(callback), text));
}

IMessageResult* MessageSender::Send(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done,
                                    engine::GObject* target, float startScale, std::string_view icon,
                                    int count, int curveOffset)
{
    return Send(FlyItemMessage::Create(id, from, to, std::move(done), target, startScale, icon, count, curveOffset));
}

void MessageSender::RequestVideo(BoolCallback callback) { Send(MessageId::ShowRewardedVideo, std::move(callback)); }

void MessageSender::RequestInterstitial(BoolCallback callback)
{
    Send(MessageId::ShowInterstitial, std::move(callback));
}

bool MessageSender::VideoReady()
{
    IMessageResult* result = Send(MessageId::QueryRewardedReady);
    return result && result->AsBool();
}

int MessageSender::CoinCount()
{
    IMessageResult* result = Send(MessageId::QueryCoins);
    return result ? result->AsInt() : 0;
}

void MessageSender::GrantCoins(int amount, std::string_view source)
{
    Send(MessageId::AddCoins, amount);
    if (!source.empty())
        TrackEvent("InCome", source);
}

void MessageSender::TrackEvent(std::string_view key, std::string_view value)
{
    Send(MessageId::AnalyticsEvent, key, value);
}

void MessageSender::ChargeCoins(int amount) { Send(MessageId::SpendCoins, amount); }

void MessageSender::PlaySfx(std::string_view name) { Send(MessageId::PlaySound, name); }

void MessageSender::FlyCoins(engine::Vec2 from, engine::Vec2 to, Action done, engine::GObject* target,
                             float startScale, std::string_view icon, int count, int curveOffset)
{
    Send(MessageId::FlyItem, from, to, std::move(done), target, startScale, icon, count, curveOffset);
}
