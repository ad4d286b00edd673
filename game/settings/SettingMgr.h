#pragma once
// SettingMgr: the settings and language windows, the feedback mail and the
// privacy page. Its face is its messages:
//
//   OpenSettingWnd     -> 1   the settings window (made once, rebuilt at each opening)
//   OpenLanguageWnd    -> 1   the language window (likewise)
//   RequestReview      -> 1   sends ReviewRequest (0, 1), which no module answers
//   SendFeedback       -> 1   the feedback mail through the platform bridge
//   OpenPrivacyPolicy  -> 1   the privacy page through the system's address opener
//
// The feedback address and the privacy page are settings ("feedbackEmail",
// "privacyUrl" of settings.json); only a web address is opened as the page.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>
#include <string>

class LanguageWnd;
class SettingWnd;

class SettingMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* SubjectKey = "反馈";
    static constexpr const char* BodyNoteKey = "请勿修改水平线下方的内容，谢谢";
    static constexpr const char* NoMailKey = "您的手机没有可使用的邮件应用程序";

    SettingMgr();
    ~SettingMgr() override;

    void Init() override;
    void Release() override;

    // The feedback mail's text: five empty lines, a rule of 51 hyphens, the
    // product name and the note not to change what is below the rule.
    static std::string FeedbackBody();

    SettingWnd* Settings() const { return m_settingWnd.get(); }
    LanguageWnd* Languages() const { return m_languageWnd.get(); }

private:
    void SendFeedback();
    void OpenPrivacyPolicy();

    std::unique_ptr<SettingWnd> m_settingWnd;
    std::unique_ptr<LanguageWnd> m_languageWnd;
};
