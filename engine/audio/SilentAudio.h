#pragma once
// SilentAudio: plays nothing and writes down every request, so headless runs
// need no sound device and tests can check what the game asked for.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    enum class Kind { PlayOnce, PlayLoop, StopLoop, PlayMusic, SetMusicVolume, StopMusic, PauseMusic, ResumeMusic };
    Kind kind = Kind::PlayOnce;
    AudioBackend::ClipId clip = AudioBackend::kNoClip;
    std::string file; // the clip's file, or the music file
    float volume = 0.0f;
    bool loop = false;
};

class SilentAudio : public AudioBackend {
public:
    ClipId LoadClip(const std::string& file) override;
    void PlayOnce(ClipId clip, float volume) override;
    void PlayLoop(ClipId clip, float volume) override;
    void StopLoop() override;
    bool PlayMusic(const std::string& file, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;

    // The newest calls, at most MaxRecordedCalls of them: a headless game plays
    // for hours, and only tests read the record.
    static constexpr size_t MaxRecordedCalls = 4096;
    const std::vector<AudioCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // The file a clip was loaded from; empty for kNoClip or unknown ids.
    std::string FileOf(ClipId clip) const;

    // What would be sounding now.
    ClipId LoopClip() const { return m_loopClip; }
    float LoopVolume() const { return m_loopVolume; }
    const std::string& Music() const { return m_music; } // empty when stopped
    float MusicVolume() const { return m_musicVolume; }
    bool MusicPaused() const { return m_musicPaused; }

private:
    void Record(AudioCall::Kind kind, ClipId clip, std::string file, float volume, bool loop = false);

    std::vector<std::string> m_files; // clip id - 1 -> file
    std::map<std::string, ClipId> m_clips;
    std::vector<AudioCall> m_calls;
    ClipId m_loopClip = kNoClip;
    float m_loopVolume = 0.0f;
    std::string m_music;
    float m_musicVolume = 0.0f;
    bool m_musicPaused = false;
};

} // namespace engine
