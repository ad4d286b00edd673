#pragma once
// PauseWnd (package "PT"): the pause over a running level. The sound, music
// and vibration switches (SoundSwitches, shared with the settings window),
// and the ways on, fixed by the tap and carried out once the window has
// closed:
//
//   way out                              close action   after the close
//   "_ContinueBtn", close button,        Continue       GameResume
//   tap outside, back key
//   "_RestartBtn"                        Restart        ShowInterstitial, then (whatever
//                                                       its answer) RestartLevel
//   "_HomeBtn"                           Home           ShowInterstitial, then LeaveLevel
//
// "_RankBtn" asks for the leaderboard (OpenLeaderboardUI) over the pause,
// which stays open beneath it.
//
// Each show starts again from Continue. An interstitial that cannot show
// answers at once, so restart and home always go on.

#include "game/ui/BaseWnd.h"

class PauseWnd final : public BaseWnd {
public:
    enum class CloseAction { Continue = 0, Restart = 1, Home = 2 };

    static constexpr const char* TitleKey = "暂停[大]";
    static constexpr const char* ContinueKey = "继续[大]";
    static constexpr const char* RestartKey = "重新开始";
    static constexpr const char* HomeKey = "主页[大]";
    static constexpr const char* RankKey = "排行榜";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "PauseWnd"; }
    std::uint8_t _CanShowAdsBanner() const override { return BannerLargeTop | BannerBottom; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;

    CloseAction Action() const { return m_action; }

private:
    void CloseWith(CloseAction action);
    static void RunAction(CloseAction action);

    CloseAction m_action = CloseAction::Continue;
};
