#pragma once
// SoundSwitches: the three switches the settings and the pause window share,
// "_SoundBtn", "_MusicBtn" and "_VibBtn" (check buttons, selected = on). Each
// shows the setting as its module answers it at every opening, so a change in
// one window shows in the other, and a tap sends the new state:
//
//   button       shows                 a tap sends
//   _SoundBtn    QuerySoundVolume      SetSoundVolume (1 selected, 0 not)
//   _MusicBtn    QueryMusicVolume      SetMusicVolume
//   _VibBtn      QueryVibration        SetVibration
//
// Their captions "_SoundLab", "_MusicLab" and "_VibLab" say what each is.

#include "engine/ui/Forward.h"

class SoundSwitches {
public:
    static constexpr const char* SoundKey = "音效";
    static constexpr const char* MusicKey = "音乐";
    static constexpr const char* VibrationKey = "震动";

    // Binds whichever of the three `content` holds (nearest descendants).
    static void Bind(engine::GComponent& content);
    // Writes the captions in the current language.
    static void ChangeLge(engine::GComponent& content);
};
