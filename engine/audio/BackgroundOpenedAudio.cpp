/*
 * Runs the opener on a thread started by the constructor and forwards the audio calls to the
 * backend it returns. Each forwarded call goes through Opened(), whose join is the only
 * synchronisation on m_opened, so the calls belong on one thread.
 */
#include "engine/audio/BackgroundOpenedAudio.h"

#include "engine/audio/SilentAudio.h"

namespace engine {

// m_opened is declared before m_worker, so the pointer already exists when the thread starts
// writing to it.
BackgroundOpenedAudio::BackgroundOpenedAudio(Opener open)
    : m_worker([this, open = std::move(open)] { m_opened = open(); })
{
}

BackgroundOpenedAudio::~BackgroundOpenedAudio()
{
    // Destroying a joinable std::thread ends the process, so even an unused object waits for its
    // opener here.
    if (m_worker.joinable())
        m_worker.join();
}

AudioBackend& BackgroundOpenedAudio::Opened()
{
    // joinable() holds only until the first join, so it doubles as the first-call flag.
    if (m_worker.joinable()) {
        m_worker.join();
        // An opener that returned null gets a silent backend, which keeps the dereference below
        // valid.
        if (!m_opened)
            m_opened = std::make_unique<SilentAudio>();
    }
    return *m_opened;
}

AudioBackend::ClipId BackgroundOpenedAudio::LoadClip(const std::string& file) { return Opened().LoadClip(file); }
void BackgroundOpenedAudio::PlayOnce(ClipId clip, float volume) { Opened().PlayOnce(clip, volume); }
void BackgroundOpenedAudio::PlayLoop(ClipId clip, float volume) { Opened().PlayLoop(clip, volume); }
void BackgroundOpenedAudio::StopLoop() { Opened().StopLoop(); }
bool BackgroundOpenedAudio::PlayMusic(const std::string& file, float volume, bool loop)
{
    return Opened().PlayMusic(file, volume, loop);
}
void BackgroundOpenedAudio::SetMusicVolume(float volume) { Opened().SetMusicVolume(volume); }
void BackgroundOpenedAudio::StopMusic() { Opened().StopMusic(); }
void BackgroundOpenedAudio::PauseMusic(bool paused) { Opened().PauseMusic(paused); }

} // namespace engine
