/*
 * Stands in for a sound device by keeping the state a device would have and a list of the requests
 * made. Clip ids are handed out as in the mixer backend, but a file is only checked by its first
 * bytes. The play, stop, volume and pause calls update the loop or music state where they concern
 * it and pass through Record(), which bounds the list.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

AudioBackend::ClipId SilentAudio::LoadClip(const std::string& file)
{
    auto it = m_clips.find(file);
    if (it != m_clips.end())
        return it->second;
    // A rejected file is not stored, so a later call looks at it again.
    if (!LooksLikeSoundFile(file)) {
        Log::Warning("audio: not a sound file: " + file);
        return kNoClip;
    }
    m_files.push_back(file);
    ClipId clip = static_cast<ClipId>(m_files.size());
    m_clips[file] = clip;
    return clip;
}

std::string SilentAudio::FileOf(ClipId clip) const
{
    return clip > 0 && clip <= static_cast<ClipId>(m_files.size()) ? m_files[clip - 1] : std::string();
}

// Volumes are recorded as passed, without clamping, and an unknown clip is recorded with an empty
// file name.
void SilentAudio::PlayOnce(ClipId clip, float volume) { Record(AudioCall::Kind::PlayOnce, clip, FileOf(clip), volume); }

void SilentAudio::PlayLoop(ClipId clip, float volume)
{
    // Passing kNoClip clears the loop but is still recorded as PlayLoop, not StopLoop.
    m_loopClip = clip;
    m_loopVolume = volume;
    Record(AudioCall::Kind::PlayLoop, clip, FileOf(clip), volume, true);
}

void SilentAudio::StopLoop()
{
    m_loopClip = kNoClip;
    Record(AudioCall::Kind::StopLoop, kNoClip, {}, 0.0f);
}

bool SilentAudio::PlayMusic(const std::string& file, float volume, bool loop)
{
    // Recording comes before the check, so refused requests show up in the list too.
    Record(AudioCall::Kind::PlayMusic, kNoClip, file, volume, loop);
    if (!LooksLikeSoundFile(file)) {
        Log::Warning("audio: cannot play music: " + file);
        // The mixer halts the old music before it loads the new, so a failure leaves no music here
        // either.
        m_music.clear();
        return false;
    }
    m_music = file;
    m_musicVolume = volume;
    m_musicPaused = false; // new music starts playing, as the mixer's does
    return true;
}

void SilentAudio::SetMusicVolume(float volume)
{
    m_musicVolume = volume;
    Record(AudioCall::Kind::SetMusicVolume, kNoClip, m_music, volume);
}

void SilentAudio::StopMusic()
{
    m_music.clear();
    Record(AudioCall::Kind::StopMusic, kNoClip, {}, 0.0f);
}

void SilentAudio::PauseMusic(bool paused)
{
    m_musicPaused = paused;
    Record(paused ? AudioCall::Kind::PauseMusic : AudioCall::Kind::ResumeMusic, kNoClip, m_music, m_musicVolume);
}

void SilentAudio::Record(AudioCall::Kind kind, ClipId clip, std::string file, float volume, bool loop)
{
    // At 4096 entries the oldest 2048 go in one step, so the costly erase at the front happens
    // once per 2048 calls instead of on each.
    if (m_calls.size() >= MaxRecordedCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + MaxRecordedCalls / 2);
    m_calls.push_back({ kind, clip, std::move(file), volume, loop });
}

} // namespace engine
