#pragma once
// MixerAudio: sound through SDL_mixer (44.1 kHz stereo; WAV and OGG). One
// channel is kept for the looping sound; one-shot sounds take any free
// channel, each at its own volume.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct MixerFunctions;

class MixerAudio : public AudioBackend {
public:
    // The mixer on the sound device; when SDL_mixer cannot be loaded or no
    // device opens, a line is logged and a SilentAudio comes back instead, so
    // the game runs on without sound.
    static std::unique_ptr<AudioBackend> Open();

    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ClipId LoadClip(const std::string& file) override;
    void PlayOnce(ClipId clip, float volume) override;
    void PlayLoop(ClipId clip, float volume) override;
    void StopLoop() override;
    bool PlayMusic(const std::string& file, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;

private:
    explicit MixerAudio(const MixerFunctions& mix) : m_mix(mix) {}
    Mix_Chunk* ChunkOf(ClipId clip) const;
    int FreeChannel();

    const MixerFunctions& m_mix; // lives as long as the process
    std::vector<Mix_Chunk*> m_chunks; // clip id - 1 -> chunk
    std::map<std::string, ClipId> m_clips;
    Mix_Music* m_music = nullptr;
    std::string m_musicFile;
};

} // namespace engine
