#pragma once
// GameSession: one run of the whole game, as the player's window, a headless
// run and the test driver start it. It builds, in this order, the worker pool,
// the random source, the resources, the text rasterizer, the Runtime (with the UI root,
// the text and the audio set on it), the app's folders, the UI root laid out
// for the renderer, and the host object "main" with MainScript — which starts
// everything else. Frames() runs frames; Input() is where touches enter.
//
// What differs between those runs comes in SessionSetup: the clock, the save
// store, the renderer and the audio device are borrowed and must outlive the
// session.

#include "app/FrameStep.h"
#include "app/InputRouter.h"

#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskPool.h"
#include "engine/res/Resources.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/Forward.h"
#include "game/platform/AppFolders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioBackend;
class Clock;
class KeyValueStore;
class Renderer;
class SystemServices;
} // namespace engine

struct SessionSetup {
    engine::Clock& clock;
    engine::KeyValueStore& store;
    engine::Renderer& renderer;
    engine::AudioBackend& audio;
    engine::SystemServices& system;
    std::uint64_t seed = 1;
    std::vector<std::string> assetRoots;  // the shipped data first, then the generated
    std::string streamingAssetsDir;       // the game's picture folder lives under it
    std::string dataDir;                  // where downloads are saved; empty: none
    FrameStep::Raster raster = FrameStep::Raster::EveryFrame; // WhenRead headless
};

class GameSession {
public:
    explicit GameSession(const SessionSetup& setup);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    FrameStep& Frames() { return *m_frames; }
    InputRouter& Input() { return *m_input; }

    engine::Runtime& GetRuntime() { return m_runtime; }
    engine::HostObject& Host() { return *m_host; }
    engine::GRoot& Root() { return *m_root; }
    engine::FontTextRasterizer& Text() { return m_text; }
    engine::Renderer& GetRenderer() { return m_renderer; }

    // Whether the player can play now: the newest open window is not the
    // splash, its open transition ("up_in" or "left_in") has finished, and no
    // occluder holds back its touches.
    bool IsInteractive() const;
    // Interactive, and when the newest window is the play window, its picture
    // has arrived and every dealt piece is at rest (popped in), so a touch
    // moves a piece: the moment the --stats start-up figure honestly ends.
    bool IsPlayable() const;

    // Writes the UI as it is now (the last frame) as a PNG; false and a log
    // line when it cannot.
    bool Screenshot(const std::string& file);

    // The area the 720 x 1280 layout fills in the renderer's output (the
    // letterbox excluded), in whole pixels: the screen the game is told about.
    int ViewportWidth() const;
    int ViewportHeight() const;

private:
    // Made first; stopped in the destructor before the services below go, as
    // a task still running may hold a font or a picture of theirs.
    std::unique_ptr<engine::TaskPool> m_workers;
    engine::Renderer& m_renderer;
    engine::Random m_random;
    engine::Resources m_resources;
    engine::FontTextRasterizer m_text;
    engine::Runtime m_runtime;
    AppFolders m_folders;
    std::unique_ptr<engine::GRoot> m_root;
    std::unique_ptr<engine::HostObject> m_host; // goes first: its windows live in the root
    std::unique_ptr<FrameStep> m_frames;
    std::unique_ptr<InputRouter> m_input;
};
