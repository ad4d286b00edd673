/*
 * Ties three check buttons to the sound, music and vibration settings by messages alone, keeping
 * no state of its own. Bind queries each setting, shows it on its button and has a tap send the
 * new value, while ChangeLge writes the captions.
 */
#include "game/settings/SoundSwitches.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/ui/LgeText.h"

namespace {

// No answer counts as off, and so does 0; other values count as on.
bool IsOn(IntResult* answer) { return answer && answer->Value != 0; }

// The check button flips its selection before its click listeners run.
template <MessageId Set>
void BindSwitch(engine::GComponent& content, const char* name, bool on)
{
    // A missing child, or one that is not a button, is skipped, so a window may hold just some of
    // the switches.
    auto* button = dynamic_cast<engine::GButton*>(content.FindDescendant(name));
    if (!button)
        return;
    button->SetMode(engine::ButtonMode::Check);
    button->SetSelected(on);
    button->OnClick().Set([button](engine::EventContext&) { MessageSender::Send<Set>(button->Selected() ? 1 : 0); });
}

} // namespace

void SoundSwitches::Bind(engine::GComponent& content)
{
    BindSwitch<MessageId::SetSoundVolume>(content, "_SoundBtn", IsOn(MessageSender::Send<MessageId::QuerySoundVolume>()));
    BindSwitch<MessageId::SetMusicVolume>(content, "_MusicBtn", IsOn(MessageSender::Send<MessageId::QueryMusicVolume>()));
    BindSwitch<MessageId::SetVibration>(content, "_VibBtn", IsOn(MessageSender::Send<MessageId::QueryVibration>()));
}

void SoundSwitches::ChangeLge(engine::GComponent& content)
{
    SetLgeText(content.FindDescendant("_SoundLab"), SoundKey);
    SetLgeText(content.FindDescendant("_MusicLab"), MusicKey);
    SetLgeText(content.FindDescendant("_VibLab"), VibrationKey);
}
