/*
 * Answers the sharing and video channel messages and owns the two small windows they can open.
 * Init registers the handlers, and Release in the header clears them. Share and OpenVideoChannel
 * each ask the platform bridge to act and then report daily task progress, so the task advances
 * even when there is no bridge.
 */
#include "game/settings/SocialMgr.h"

#include "game/config/GameSettings.h"
#include "game/config/Localization.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"
#include "game/platform/ServiceAddress.h"
#include "game/settings/ShareFriendWnd.h"
#include "game/settings/UnlockWnd.h"

SocialMgr::SocialMgr() = default;

// Defaulted here and not in the header, because deleting the two unique_ptr members needs the full
// window types, which the header only forward-declares.
SocialMgr::~SocialMgr() = default;

void SocialMgr::Init()
{
    RegisterHandler<MessageId::Share>([this](SignalMessage&) {
        Share();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenVideoChannel>([this](SignalMessage&) { OpenVideoChannel(); });
    RegisterHandler<MessageId::OpenShareFriendWnd>([this](SignalMessage&) {
        // The window is built at the first request and reused for later ones, so ShareWindow
        // returns null until then.
        if (!m_shareWindow)
            m_shareWindow = std::make_unique<ShareFriendWnd>();
        m_shareWindow->Open();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenUnlockWnd>([this](SignalMessage&) {
        if (!m_unlockWindow)
            m_unlockWindow = std::make_unique<UnlockWnd>();
        m_unlockWindow->Open();
    });
}

std::string SocialMgr::ShareText()
{
    // Without a translation the key itself is used, which is already readable text.
    std::string text = Localization::Translate(ShareTextKey).value_or(ShareTextKey);
    // Whoever reads the shared text finds the game with it.
    const std::string page = GameSettings::Text("/app/storePage");
    if (ServiceAddress::IsUsable(page))
        text += "\n" + page;
    return text;
}

void SocialMgr::Share()
{
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->Clipboard(Localization::Translate(ShareTitleKey).value_or(ShareTitleKey), ShareText());
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_Share, 1, true);
}

void SocialMgr::OpenVideoChannel()
{
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->JumpYoutubeURL(GameSettings::Text("/app/videoChannel"));
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Youtube, 1, true);
    MessageSender::TrackEvent(ChannelEvent, ChannelEventValue);
}
