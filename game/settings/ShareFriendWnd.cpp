/*
 * Offers sharing with friends: a tap on the share button sends Share and then closes the window
 * without looking at any result.
 */
#include "game/settings/ShareFriendWnd.h"

#include "game/core/MessageSender.h"
#include "engine/ui/GObject.h"
#include "game/ui/LgeText.h"

bool ShareFriendWnd::OnOpen()
{
    if (engine::GObject* share = FindChild("_ShareBtn"))
        share->OnClick().Set([this](engine::EventContext&) {
            MessageSender::Send<MessageId::Share>();
            Close();
        });
    return BaseWnd::OnOpen();
}

void ShareFriendWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_DescLab1"), DescKey);
    SetLgeText(FindChild("_ShareBtn"), ShareKey);
}
