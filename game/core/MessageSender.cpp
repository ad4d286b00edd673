#include "game/core/MessageSender.h"

#include <utility>

namespace {

// The callback travels in the message; a copy answers when nobody took it.
template <MessageId Id>
void RequestAd(BoolCallback callback)
{
    BoolCallback unanswered = callback;
    if (!MessageSender::Send<Id>(std::move(callback)) && unanswered)
        unanswered(false);
}

} // namespace

void MessageSender::RequestVideo(BoolCallback callback) { RequestAd<MessageId::ShowRewardedVideo>(std::move(callback)); }

void MessageSender::RequestInterstitial(BoolCallback callback)
{
    RequestAd<MessageId::ShowInterstitial>(std::move(callback));
}

bool MessageSender::VideoReady()
{
    IntResult* result = Send<MessageId::QueryRewardedReady>();
    return result && result->AsBool();
}

int MessageSender::CoinCount()
{
    IntResult* result = Send<MessageId::QueryCoins>();
    return result ? result->Value : 0;
}

void MessageSender::GrantCoins(int amount, std::string_view source)
{
    Send<MessageId::AddCoins>(amount);
    if (!source.empty())
        TrackEvent("InCome", source);
}

void MessageSender::TrackEvent(std::string_view key, std::string_view value)
{
    Send<MessageId::AnalyticsEvent>(key, value);
}

void MessageSender::ChargeCoins(int amount) { Send<MessageId::SpendCoins>(amount); }

void MessageSender::PlaySfx(std::string_view name) { Send<MessageId::PlaySound>(name); }

void MessageSender::FlyCoins(engine::Vec2 from, engine::Vec2 to, Action done, engine::GObject* target,
                             float startScale, std::string_view icon, int count, int curveOffset)
{
    Send<MessageId::FlyItem>(from, to, std::move(done), target, startScale, icon, count, curveOffset);
}
