/*
 * Answers the messages behind the settings: it opens two windows, composes the feedback mail and
 * opens the privacy page. The windows are created on first use and kept for later openings. The
 * mail goes through the platform bridge and the page through the runtime's system services; if
 * either is absent, a warning is logged. The answer 1 therefore means that the message was
 * handled, not that the mail or page appeared.
 */
#include "game/settings/SettingMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemServices.h"
#include "game/config/GameSettings.h"
#include "game/config/Localization.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"
#include "game/platform/ServiceAddress.h"
#include "game/settings/LanguageWnd.h"
#include "game/settings/SettingWnd.h"

SettingMgr::SettingMgr() = default;

// Needs the full types of both windows, which the header only declares, because the unique_ptrs
// delete them here.
SettingMgr::~SettingMgr() = default;

void SettingMgr::Init()
{
    RegisterHandler<MessageId::OpenSettingWnd>([this](SignalMessage&) {
        if (!m_settingWnd)
            m_settingWnd = std::make_unique<SettingWnd>();
        m_settingWnd->Open();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenLanguageWnd>([this](SignalMessage&) {
        if (!m_languageWnd)
            m_languageWnd = std::make_unique<LanguageWnd>();
        m_languageWnd->Open();
        return IntResult::True();
    });
    RegisterHandler<MessageId::RequestReview>([](SignalMessage&) {
        MessageSender::Send<MessageId::ReviewRequest>(0, 1);
        return IntResult::True();
    });
    RegisterHandler<MessageId::SendFeedback>([this](SignalMessage&) {
        SendFeedback();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenPrivacyPolicy>([this](SignalMessage&) {
        OpenPrivacyPolicy();
        return IntResult::True();
    });
}

// The handlers hold this object's pointer, so they must be gone before it is destroyed. The
// windows themselves stay until then.
void SettingMgr::Release() { ClearHandlers(); }

std::string SettingMgr::FeedbackBody()
{
    // The empty lines come first to leave room for the player's words above the rule. A missing
    // translation leaves the note empty, and the text then ends after the product name and its
    // line break.
    return "\n\n\n\n\n" + std::string(51, '-') + "\n" + GameSettings::Text("/app/productName") + "\n" +
           Localization::Translate(BodyNoteKey).value_or("");
}

void SettingMgr::SendFeedback()
{
    ISDKUtils* bridge = ISDKUtils::Current();
    if (!bridge) {
        engine::Log::Warning("SettingMgr: no platform bridge to send the feedback mail");
        return;
    }
    // A text without a translation is passed as an empty string, so a gap in the language table
    // does not stop the mail.
    bridge->SendEmail(GameSettings::Text("/feedbackEmail"), Localization::Translate(SubjectKey).value_or(""), FeedbackBody(),
                      Localization::Translate(NoMailKey).value_or(""));
}

void SettingMgr::OpenPrivacyPolicy()
{
    const std::string address = GameSettings::Text("/privacyUrl");
    // Tested before the runtime is asked for anything, so an unusable setting is logged and never
    // reaches the system's opener.
    if (!ServiceAddress::IsUsable(address)) {
        engine::Log::Warning("SettingMgr: the privacy page is not a web address: " + address);
        return;
    }
    engine::Runtime* run = engine::Runtime::Current();
    engine::SystemServices* system = run ? run->System() : nullptr;
    // One warning covers three cases: no runtime, no system services, or an opener that reports
    // failure.
    if (!system || !system->OpenAddress(address))
        engine::Log::Warning("SettingMgr: cannot open the privacy page " + address);
}
