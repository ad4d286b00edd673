#pragma once
// AudioBackend: what the game's sound module needs from a sound device —
// one-shot sounds, one looping sound and the background music. The SDL_mixer
// backend plays them; the silent one (headless runs, tests) only records.

#include <string>

namespace engine {

class AudioBackend {
public:
    using ClipId = int;
    static constexpr ClipId kNoClip = 0;

    virtual ~AudioBackend() = default;

    // The clip of the sound file `file` (loaded once, then shared); kNoClip
    // and a log line when the file is missing or not a sound.
    virtual ClipId LoadClip(const std::string& file) = 0;
    // Plays `clip` once at `volume` (0..1); the volume stays with this play
    // only. kNoClip plays nothing.
    virtual void PlayOnce(ClipId clip, float volume) = 0;
    // Plays `clip` over and over at `volume`, in place of the loop before;
    // kNoClip leaves the loop silent.
    virtual void PlayLoop(ClipId clip, float volume) = 0;
    virtual void StopLoop() = 0;
    // Starts the music file `file` from the beginning (in place of the music
    // before); false and a log line when it cannot be played.
    virtual bool PlayMusic(const std::string& file, float volume, bool loop) = 0;
    // Changes the music's volume at once, without restarting it.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // Holds the music where it is (true) or lets it go on from there (false),
    // as while a full-screen ad covers the game; volume and file are kept.
    virtual void PauseMusic(bool paused) = 0;
};

} // namespace engine
