/*
 * Plays one-shot sounds, one loop and the background music in answer to messages, and keeps both
 * volume settings in PlayerPrefsMgr. A sound name is looked up in SoundManager's table and its URL
 * resolved to a file. Music plays straight from that file, while one-shots and loops go through
 * Clip, which caches loaded clips by name. The constructor registers the handlers, so Init can
 * start the music with a message of its own.
 */
#include "game/settings/SoundMgr.h"

#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/config/SoundManager.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/core/PlayerPrefsMgr.h"

#include <algorithm>

SoundMgr::SoundMgr()
{
    RegisterHandler<MessageId::PlaySound>([this](StringMessage& m) -> IntResult* {
        PlaySound(m.Text);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::SetSoundVolume>([this](IntMessage& m) -> IntResult* {
        SetSoundVolume(m.Value);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::SetMusicVolume>([this](IntMessage& m) -> IntResult* {
        SetMusicVolume(m.Value);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::QuerySoundVolume>([this](SignalMessage&) -> IntResult* {
        return IntResult::Create(m_soundVolume);
    });
    RegisterHandler<MessageId::QueryMusicVolume>([this](SignalMessage&) -> IntResult* {
        return IntResult::Create(m_musicVolume);
    });
    RegisterHandler<MessageId::PlayLoop>([this](StringMessage& m) {
        PlayLoop(m.Text);
    });
    RegisterHandler<MessageId::StopLoop>([this](SignalMessage&) {
        StopLoop();
    });
    RegisterHandler<MessageId::PlayMusic>([this](StringMessage& m) {
        PlayMusic(m.Text);
    });
}

void SoundMgr::Init()
{
    m_soundVolume = PlayerPrefsMgr::GetInt(SoundKey, 1);
    // Writing the value back stores the default of 1 when the key was not there yet.
    PlayerPrefsMgr::SetInt(SoundKey, m_soundVolume);
    m_musicVolume = PlayerPrefsMgr::GetInt(MusicKey, 1);
    PlayerPrefsMgr::SetInt(MusicKey, m_musicVolume);
    // Sent after m_musicVolume is read, since PlayMusic starts at that volume. Sent earlier, a
    // player whose stored setting is 0 would get music at the initial 1.
    MessageSender::Send<MessageId::PlayMusic>(std::string_view(MusicName));
}

void SoundMgr::Release() {}

void SoundMgr::PlaySound(std::string_view name)
{
    const engine::AudioBackend::ClipId clip = Clip(name);
    if (engine::AudioBackend* audio = Audio(); audio && clip != engine::AudioBackend::kNoClip)
        audio->PlayOnce(clip, Volume(m_soundVolume));
}

void SoundMgr::SetSoundVolume(int value)
{
    m_soundVolume = value;
    PlayerPrefsMgr::SetInt(SoundKey, value);
}

void SoundMgr::SetMusicVolume(int value)
{
    m_musicVolume = value;
    PlayerPrefsMgr::SetInt(MusicKey, value);
    // Before the first PlayMusic there is no source to adjust. The value is still stored, and
    // PlayMusic picks it up when it starts.
    if (engine::AudioBackend* audio = Audio(); audio && m_musicSource)
        audio->SetMusicVolume(Volume(value));
}

void SoundMgr::PlayLoop(std::string_view name)
{
    m_loopSource = true;
    if (engine::AudioBackend* audio = Audio())
        audio->PlayLoop(Clip(name), Volume(m_soundVolume));
}

void SoundMgr::StopLoop()
{
    // m_loopSource stays true after a stop, so a second StopLoop still reaches the backend.
    if (engine::AudioBackend* audio = Audio(); audio && m_loopSource)
        audio->StopLoop();
}

void SoundMgr::PlayMusic(std::string_view name)
{
    m_musicSource = true;
    engine::AudioBackend* audio = Audio();
    if (!audio)
        return;
    // A name without a sound leaves the music source playing nothing.
    const std::string file = ResolveFile(name);
    // Stopping here also silences the earlier track when the new name has no file or the backend
    // refuses it.
    if (file.empty() || !audio->PlayMusic(file, Volume(m_musicVolume), true))
        audio->StopMusic();
}

std::string SoundMgr::ResolveFile(std::string_view name)
{
    const Sound* row = SoundManager::GetSingleData(name);
    engine::Runtime* run = engine::Runtime::Current();
    if (!row || !run)
        return {};
    return run->GetResources().Resolve(row->URL);
}

engine::AudioBackend::ClipId SoundMgr::Clip(std::string_view name)
{
    if (auto it = m_clips.find(name); it != m_clips.end())
        return it->second;
    // A missing backend returns before the cache is touched, so the same name is tried again once
    // there is one.
    engine::AudioBackend* audio = Audio();
    if (!audio)
        return engine::AudioBackend::kNoClip;
    const std::string file = ResolveFile(name);
    const engine::AudioBackend::ClipId clip = file.empty() ? engine::AudioBackend::kNoClip : audio->LoadClip(file);
    // A failed lookup is cached too: a name without a file is stored as kNoClip and not resolved
    // again.
    m_clips.emplace(std::string(name), clip);
    return clip;
}

engine::AudioBackend* SoundMgr::Audio()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->Audio() : nullptr;
}

float SoundMgr::Volume(int value)
{
    // Settings are whole numbers, so the clamp makes them a switch: 0 or less gives 0.0, and 1 or
    // more gives 1.0.
    return std::clamp(static_cast<float>(value), 0.0f, 1.0f);
}
