/*
 * Counts launches in the preferences and picks at most one prompt for the current one when
 * LaunchPrompts arrives.
 */
#include "game/startup/LaunchPrompter.h"

#include "engine/ui/Timers.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"

void LaunchPrompter::Init()
{
    RegisterHandler<MessageId::LaunchPrompts>([](SignalMessage&) -> IntResult* {
        Prompt();
        return IntResult::Create(1);
    });
}

void LaunchPrompter::Release() { ClearHandlers(); }

void LaunchPrompter::Prompt()
{
    const int launches = PlayerPrefsMgr::GetInt(LaunchCountKey, 0);
    // Stored before the first return, so the very first launch counts too.
    PlayerPrefsMgr::SetInt(LaunchCountKey, launches + 1);
    if (launches == 0)
        return;
    IMessageResult* rated = MessageSender::Send<MessageId::QueryRated>();
    // No answer counts as not rated.
    const bool hasRated = rated && rated->AsBool();
    // With launches = 5 both conditions hold: an unrated player gets the rate window, a rated one
    // the share window. With 10 only the share window is due, with 2 nothing.
    if (launches % 2 == 1 && !hasRated) {
        engine::Timers::CallLater(RatePromptDelaySeconds, [] { MessageSender::Send<MessageId::ShowRateWnd>(1); });
        return;
    }
    if ((launches + 1) % 5 == 1)
        MessageSender::Send<MessageId::OpenShareFriendWnd>();
}
