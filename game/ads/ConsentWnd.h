#pragma once
// ConsentWnd (package "PT"): the consent question of the ad services, asked
// on the first start (and again only on a fresh save). "_AcceptBtn" answers
// personalised ads, "_DeclineBtn" non-personalised ones (ads still show, not
// chosen by interest); "_PrivacyBtn" opens the privacy page in the browser.
// It cannot be closed without an answer.

#include "game/ui/BaseWnd.h"

#include <functional>
#include <string>

class ConsentWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "您的隐私";
    static constexpr const char* DescKey = "本游戏因广告而免费。您是否同意我们根据您的兴趣展示广告？拒绝后您仍会看到广告，但不会根据您的兴趣选择。";
    static constexpr const char* AcceptKey = "同意";
    static constexpr const char* DeclineKey = "拒绝";
    static constexpr const char* PrivacyKey = "隐私政策";

    using Answer = std::function<void(bool personalised)>;

    // Before Open: whom to tell, and the privacy page.
    void Setup(Answer answer, std::string privacyUrl);

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ConsentWnd"; }
    std::uint8_t _CanShowAdsBanner() const override { return 0; }
    bool CloseOnBlank() override { return false; }
    bool OnOpen() override;
    void ChangeLge() override;

private:
    void Choose(bool personalised);
    void OpenPrivacyPage() const;

    Answer m_answer;
    std::string m_privacyUrl;
};
