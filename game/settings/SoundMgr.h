#pragma once
// SoundMgr: one-shot sounds, one looping sound and the background music by
// sound-table name, and the two on/off settings ("_SoundValue" for sounds,
// "_BgSoundValue" for music; 1 on, 0 off). Its face is its messages:
//   PlaySound (name)    -> 1   once, at the sound volume
//   SetSoundVolume (v)  -> 1   later sounds only; a running loop keeps its volume
//   SetMusicVolume (v)  -> 1   applied to the playing music at once
//   QuerySoundVolume    -> sound volume
//   QueryMusicVolume    -> music volume
//   PlayLoop (name)     -> none
//   StopLoop            -> none (nothing before the first 60)
//   PlayMusic (name)    -> none
// Sound comes out of the run's AudioBackend; without one every request is silent.

#include "engine/audio/AudioBackend.h"
#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <map>
#include <string>
#include <string_view>

class SoundMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* SoundKey = "_SoundValue";
    static constexpr const char* MusicKey = "_BgSoundValue";
    static constexpr const char* MusicName = "通用-背景音乐";

    SoundMgr();

    // Reads and writes back both settings, then starts the music.
    void Init() override;
    void Release() override;

    int SoundVolume() const { return m_soundVolume; }
    int MusicVolume() const { return m_musicVolume; }

private:
    void PlaySound(std::string_view name);
    void SetSoundVolume(int value);
    void SetMusicVolume(int value);
    void PlayLoop(std::string_view name);
    void StopLoop();
    void PlayMusic(std::string_view name);

    // The sound file of the table row named `name`, or "" (no row, no file).
    static std::string ResolveFile(std::string_view name);
    // The clip of `name`, loaded once; kNoClip when it has none.
    engine::AudioBackend::ClipId Clip(std::string_view name);
    static engine::AudioBackend* Audio();
    static float Volume(int value);

    int m_soundVolume = 1;
    int m_musicVolume = 1;
    bool m_loopSource = false;  // made by the first PlayLoop
    bool m_musicSource = false; // made by the first PlayMusic
    std::map<std::string, engine::AudioBackend::ClipId, std::less<>> m_clips;
};
