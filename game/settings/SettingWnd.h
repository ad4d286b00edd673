#pragma once
// SettingWnd (package "PT"): the settings. The switches for sounds, music
// and vibration (SoundSwitches), the language (its picture shows the current
// one; a tap opens the language window), the privacy page and the way out of
// the game:
//
//   "_LgeBtn"      OpenLanguageWnd      "_PrivacyBtn"  OpenPrivacyPolicy
//   "_ExitBtn"     OpenExitWindow       switches       see SoundSwitches
//
// A language chosen meanwhile shows at once: the title, the texts and the
// language picture follow LanguageChanged (ChangeLge).

#include "game/ui/BaseWnd.h"

class SettingWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "设置!";
    static constexpr const char* PrivacyKey = "隐私";
    static constexpr const char* ExitKey = "退出游戏";
    static constexpr const char* LanguageKey = "语言";
    static constexpr const char* ContrastKey = "高对比度";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "SettingWnd"; }
    // The big banner at the top and the bottom banner.
    std::uint8_t _CanShowAdsBanner() const override { return BannerLargeTop | BannerBottom; }
    bool OnOpen() override;
    void ChangeLge() override;
};
