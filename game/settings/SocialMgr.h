#pragma once
// SocialMgr: sharing and the video channel.
//
//   Share               the share text to the clipboard (the bridge's
//                       Clipboard, titled "Share"), with the game's store page
//                       on a line below when settings.json has one; then
//                       TaskProgress (Daily_Share, 1, add) -> 1
//   OpenVideoChannel    the channel of settings.json's "/app/videoChannel"
//                       (the bridge's JumpYoutubeURL); TaskProgress (Youtube,
//                       1, add) and the analytics event "youtube" -> none
//   OpenShareFriendWnd  opens ShareFriendWnd -> 1
//   OpenUnlockWnd       opens UnlockWnd (the daily challenge's notice) -> none

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>
#include <string>

class ShareFriendWnd;
class UnlockWnd;

class SocialMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* ShareTitleKey = "分享";
    static constexpr const char* ShareTextKey = "据说IQ 130的才能可以达到这个水平!";
    static constexpr const char* ChannelEvent = "youtube";
    static constexpr const char* ChannelEventValue = "任务点击跳转YOUTUBE";

    SocialMgr();
    ~SocialMgr() override;

    void Init() override;
    void Release() override { ClearHandlers(); }

    // The text Share copies, in the current language.
    static std::string ShareText();

    ShareFriendWnd* ShareWindow() const { return m_shareWindow.get(); }
    UnlockWnd* UnlockWindow() const { return m_unlockWindow.get(); }

private:
    void Share();
    void OpenVideoChannel();

    std::unique_ptr<ShareFriendWnd> m_shareWindow;
    std::unique_ptr<UnlockWnd> m_unlockWindow;
};
