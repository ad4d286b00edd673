/*
 * Opens the SDL_mixer shared library and fills a table of function pointers from it. Get() runs
 * Load() once and keeps the outcome, good or bad, in a static that later calls read. Callers get
 * either a complete table or null, so they need not check single entries.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <mutex>

namespace engine {

namespace {

// Pointers into a shared library are valid only while it stays loaded, so the library is kept
// beside them.
struct LoadedMixer {
    std::unique_ptr<SharedLibrary> library;
    MixerFunctions functions;
    std::string error;
    bool ok = false;
};

// The &= does not short-circuit: each name is looked up even after one has failed, and a single
// failure makes the result false.
bool BindAll(const SharedLibrary& library, MixerFunctions& f, std::string& error)
{
    bool ok = true;
    ok &= library.Bind(f.Init, "Mix_Init", error);
    ok &= library.Bind(f.Quit, "Mix_Quit", error);
    ok &= library.Bind(f.OpenAudio, "Mix_OpenAudio", error);
    ok &= library.Bind(f.CloseAudio, "Mix_CloseAudio", error);
    ok &= library.Bind(f.AllocateChannels, "Mix_AllocateChannels", error);
    ok &= library.Bind(f.ReserveChannels, "Mix_ReserveChannels", error);
    ok &= library.Bind(f.LoadWAV, "Mix_LoadWAV", error);
    ok &= library.Bind(f.FreeChunk, "Mix_FreeChunk", error);
    ok &= library.Bind(f.LoadMUS, "Mix_LoadMUS", error);
    ok &= library.Bind(f.FreeMusic, "Mix_FreeMusic", error);
    ok &= library.Bind(f.Playing, "Mix_Playing", error);
    ok &= library.Bind(f.Volume, "Mix_Volume", error);
    ok &= library.Bind(f.PlayChannel, "Mix_PlayChannel", error);
    ok &= library.Bind(f.HaltChannel, "Mix_HaltChannel", error);
    ok &= library.Bind(f.PlayMusic, "Mix_PlayMusic", error);
    ok &= library.Bind(f.VolumeMusic, "Mix_VolumeMusic", error);
    ok &= library.Bind(f.HaltMusic, "Mix_HaltMusic", error);
    ok &= library.Bind(f.PauseMusic, "Mix_PauseMusic", error);
    ok &= library.Bind(f.ResumeMusic, "Mix_ResumeMusic", error);
    return ok;
}

LoadedMixer Load()
{
    LoadedMixer loaded;
    // When the library does not open, ok keeps its default of false and the error from Open is
    // what Get() reports.
    loaded.library = SharedLibrary::Open(MixerLibrary::kSoname, loaded.error);
    if (loaded.library)
        loaded.ok = BindAll(*loaded.library, loaded.functions, loaded.error);
    return loaded;
}

} // namespace

const MixerFunctions* MixerLibrary::Get(std::string& error)
{
    // Loaded once per process: a library does not come or go while we run.
    static std::once_flag once;
    static LoadedMixer loaded;
    // call_once makes a second thread wait until the first has finished loading, so sound may be
    // opened from a worker thread.
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    // The table is static, so the pointer stays usable after this call.
    return &loaded.functions;
}

} // namespace engine
