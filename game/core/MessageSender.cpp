/*
 * Turns fixed message ids into plain calls, so callers need not handle payloads or null answers.
 * The two ad requests go through one helper that guarantees a reply when no module handles the id;
 * the others send directly.
 */
#include "game/core/MessageSender.h"

#include <cstdint>
#include <utility>

namespace {

// Sends a request whose answer comes through its callback; nobody to handle
// it answers no at once, so the caller's way on never waits for nothing.
template <MessageId Id>
void Request(BoolCallback callback)
{
    // This is checked before the callback is moved into a message, since with no handler nothing
    // would call it.
    if (!MessageDispatcher::Handles(static_cast<std::uint16_t>(Id))) {
        if (callback)
            callback(false);
        return;
    }
    // The handler's direct answer is dropped; the outcome arrives through the callback.
    MessageSender::Send<Id>(std::move(callback));
}

} // namespace

void MessageSender::RequestVideo(BoolCallback callback) { Request<MessageId::ShowRewardedVideo>(std::move(callback)); }

void MessageSender::RequestInterstitial(BoolCallback callback)
{
    Request<MessageId::ShowInterstitial>(std::move(callback));
}

bool MessageSender::VideoReady()
{
    IntResult* result = Send<MessageId::QueryRewardedReady>();
    // AsBool is true only for an answer of exactly 1.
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
    // Fields are forwarded by position, so swapping from and to would still compile.
    Send<MessageId::FlyItem>(from, to, std::move(done), target, startScale, icon, count, curveOffset);
}
