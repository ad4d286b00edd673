/*
 * Connects the settings buttons to messages, so that other modules open the windows and pages.
 * OnOpen() binds the handlers and ChangeLge() fills in texts and the language picture, which is
 * how a new language reaches a window already open. The sound switches are left to SoundSwitches,
 * while the contrast switch talks to HighContrast directly.
 */
#include "game/settings/SettingWnd.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageSender.h"
#include "game/settings/LanguagePicture.h"
#include "game/settings/SoundSwitches.h"
#include "game/ui/HighContrast.h"
#include "game/ui/LgeText.h"

namespace {

// The message is a template argument, so the handler captures nothing and does not depend on the
// window. A button missing from the layout is skipped.
template <MessageId Id>
void SendOnClick(engine::GObject* button)
{
    if (button)
        button->OnClick().Set([](engine::EventContext&) { MessageSender::Send<Id>(); });
}

} // namespace

bool SettingWnd::OnOpen()
{
    SendOnClick<MessageId::OpenLanguageWnd>(FindChild("_LgeBtn"));
    SendOnClick<MessageId::OpenPrivacyPolicy>(FindChild("_PrivacyBtn"));
    SendOnClick<MessageId::OpenExitWindow>(FindChild("_ExitBtn"));
    SoundSwitches::Bind(*GetContent());
    // High-contrast outlines on every piece: a switch of our own beside the sound ones.
    if (auto* contrast = FindChildAs<engine::GButton>("_ContrastBtn")) {
        // A tap hands the button's own selected state to HighContrast, so the button has to start
        // out matching it.
        contrast->SetSelected(HighContrast::On());
        // The raw pointer is held by the button's own handler, so it is not used beyond the
        // button's life.
        contrast->OnClick().Set([contrast](engine::EventContext&) { HighContrast::Set(contrast->Selected()); });
    }
    return BaseWnd::OnOpen();
}

void SettingWnd::ChangeLge()
{
    SetTitle(TitleKey);
    auto* language = FindChildAs<engine::GButton>("_LgeBtn");
    if (language)
        language->SetIcon(LanguagePicture::Url(LanguageMgr::LanguageIndex()));
    SetLgeText(language, LanguageKey);
    SetLgeText(FindChild("_PrivacyBtn"), PrivacyKey);
    SetLgeText(FindChild("_ExitBtn"), ExitKey);
    SetLgeText(FindChild("_ContrastBtn"), ContrastKey);
    // Texts may be applied while the window is not open; the content is dereferenced only when it
    // is.
    if (IsOpen())
        SoundSwitches::ChangeLge(*GetContent());
    BaseWnd::ChangeLge();
}
