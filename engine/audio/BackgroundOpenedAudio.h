#pragma once
// BackgroundOpenedAudio: opens the sound device on a worker thread while the
// first frames are drawn. Finding and opening a device can take a large part
// of a second (a desktop with no sound server is probed driver by driver), and
// nothing plays before the start-up screen has run, so the window need not
// wait. The first call that needs the device waits for the opening to end,
// then every call goes straight to the opened backend.
//
// Start it after SDL's video is set up: the worker initialises SDL's audio,
// and the main thread must not initialise other SDL subsystems meanwhile.

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <memory>
#include <thread>

namespace engine {

class BackgroundOpenedAudio final : public AudioBackend {
public:
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;

    explicit BackgroundOpenedAudio(Opener open);
    ~BackgroundOpenedAudio() override;
    BackgroundOpenedAudio(const BackgroundOpenedAudio&) = delete;
    BackgroundOpenedAudio& operator=(const BackgroundOpenedAudio&) = delete;

    ClipId LoadClip(const std::string& file) override;
    void PlayOnce(ClipId clip, float volume) override;
    void PlayLoop(ClipId clip, float volume) override;
    void StopLoop() override;
    bool PlayMusic(const std::string& file, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;

    // The opened backend; waits for the worker the first time.
    AudioBackend& Opened();

private:
    std::unique_ptr<AudioBackend> m_opened; // written by the worker, read after the join
    std::thread m_worker;
};

} // namespace engine
