#include "game/settings/SettingWnd.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageSender.h"
#include "game/settings/LanguagePicture.h"
#include "game/settings/SoundSwitches.h"
#include "game/ui/LgeText.h"

namespace {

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
    if (IsOpen())
        SoundSwitches::ChangeLge(*GetContent());
    BaseWnd::ChangeLge();
}
