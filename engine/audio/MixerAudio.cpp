/*
 * Plays sound through the table of SDL_mixer functions. Open() brings up the library, SDL's audio
 * and the device in that order and hands out a silent backend if one of these steps fails; the
 * destructor takes the same things down again. Loaded chunks stay in memory until then, and clip
 * ids index them. One-shot sounds search for an idle channel, while the loop and the music each
 * have a place of their own.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// FreeChannel searches from the channel after this one, so a one-shot sound never takes the loop's
// place.
constexpr int kLoopChannel = 0;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 32;

// Adding 0.5 before the cast rounds to the nearest step: 0.7 gives 0.7 * 128 + 0.5 = 90.1, so 90.
// Values outside 0..1 are clamped first.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

} // namespace

std::unique_ptr<AudioBackend> MixerAudio::Open()
{
    std::string error;
    const MixerFunctions* mix = MixerLibrary::Get(error);
    if (!mix) {
        Log::Warning("audio: SDL_mixer cannot be loaded, playing silently (" + error + ")");
        return std::make_unique<SilentAudio>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return std::make_unique<SilentAudio>();
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device, playing silently (") + Mix_GetError() + ")");
        // No MixerAudio exists yet whose destructor would undo the steps above, so they are undone
        // here.
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    mix->AllocateChannels(kFirstChannels);
    mix->ReserveChannels(1); // the loop's own channel
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AudioBackend>(new MixerAudio(*mix));
}

MixerAudio::~MixerAudio()
{
    // Playback on all channels (-1) stops before the chunks and the music are freed, and these are
    // freed before the device closes.
    m_mix.HaltChannel(-1);
    m_mix.HaltMusic();
    if (m_music)
        m_mix.FreeMusic(m_music);
    for (Mix_Chunk* chunk : m_chunks)
        m_mix.FreeChunk(chunk);
    m_mix.CloseAudio();
    m_mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::ClipId MixerAudio::LoadClip(const std::string& file)
{
    auto it = m_clips.find(file);
    if (it != m_clips.end())
        return it->second;
    Mix_Chunk* chunk = m_mix.LoadWAV(file.c_str());
    // A failed load is not remembered, so the next call for this file tries again.
    if (!chunk) {
        Log::Warning("audio: cannot load " + file + " (" + Mix_GetError() + ")");
        return kNoClip;
    }
    // The id is the index plus one: the first chunk is m_chunks[0] with id 1, which leaves 0 for
    // kNoClip.
    m_chunks.push_back(chunk);
    ClipId clip = static_cast<ClipId>(m_chunks.size());
    m_clips[file] = clip;
    return clip;
}

Mix_Chunk* MixerAudio::ChunkOf(ClipId clip) const
{
    return clip > 0 && clip <= static_cast<ClipId>(m_chunks.size()) ? m_chunks[clip - 1] : nullptr;
}

// A channel that is not playing; more are allocated when all are busy.
int MixerAudio::FreeChannel()
{
    // An argument of -1 changes nothing and returns the current number of channels.
    int count = m_mix.AllocateChannels(-1);
    for (int channel = kLoopChannel + 1; channel < count; ++channel)
        if (!m_mix.Playing(channel))
            return channel;
    if (count >= kMostChannels)
        return -1;
    // With 16 channels all busy the pool grows to 32, and the old count, 16, is the index of the
    // first new channel.
    m_mix.AllocateChannels(std::min(kMostChannels, count * 2));
    return count;
}

void MixerAudio::PlayOnce(ClipId clip, float volume)
{
    Mix_Chunk* chunk = ChunkOf(clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0)
        return; // no clip, or every channel busy: this sound is skipped
    // The volume is set before the sound starts, so it never begins too loud.
    m_mix.Volume(channel, MixerVolume(volume));
    // The last argument counts repeats after the first play: 0 plays once, -1 in PlayLoop repeats
    // without end.
    m_mix.PlayChannel(channel, chunk, 0);
}

void MixerAudio::PlayLoop(ClipId clip, float volume)
{
    // Halting comes before the lookup, so kNoClip or an unknown id still ends the old loop.
    m_mix.HaltChannel(kLoopChannel);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk)
        return;
    m_mix.Volume(kLoopChannel, MixerVolume(volume));
    m_mix.PlayChannel(kLoopChannel, chunk, -1);
}

void MixerAudio::StopLoop() { m_mix.HaltChannel(kLoopChannel); }

bool MixerAudio::PlayMusic(const std::string& file, float volume, bool loop)
{
    m_mix.HaltMusic();
    // The same file reuses the loaded music. After a failed load m_music is null, so the next
    // request loads again.
    if (file != m_musicFile || !m_music) {
        if (m_music)
            m_mix.FreeMusic(m_music);
        m_music = m_mix.LoadMUS(file.c_str());
        m_musicFile = m_music ? file : std::string();
    }
    if (!m_music) {
        Log::Warning("audio: cannot play music " + file + " (" + Mix_GetError() + ")");
        return false;
    }
    m_mix.VolumeMusic(MixerVolume(volume));
    // Unlike PlayChannel, this counts plays, not repeats: 1 plays the music once.
    if (m_mix.PlayMusic(m_music, loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot play music " + file + " (" + Mix_GetError() + ")");
        return false;
    }
    return true;
}

void MixerAudio::SetMusicVolume(float volume) { m_mix.VolumeMusic(MixerVolume(volume)); }

void MixerAudio::StopMusic() { m_mix.HaltMusic(); }

void MixerAudio::PauseMusic(bool paused)
{
    if (paused)
        m_mix.PauseMusic();
    else
        m_mix.ResumeMusic();
}

} // namespace engine
