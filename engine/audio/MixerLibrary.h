#pragma once
// MixerLibrary: SDL_mixer, loaded the first time sound is opened rather than
// with the program (a headless run never plays a sound). The header gives the
// types and signatures; the functions are reached through this table.

#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerFunctions {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
};

class MixerLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    // The mixer's functions, loaded on the first call; null when the library
    // or one of its functions is missing, with the reason in `error` (the same
    // reason on every later call).
    static const MixerFunctions* Get(std::string& error);
};

} // namespace engine
