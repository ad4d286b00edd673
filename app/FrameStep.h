#pragma once
// FrameStep: one frame of the game, the same for the player's window, a
// headless run and the test driver:
//
//   stamp the frame (Runtime::BeginFrame)
//   update the host object (TimeMgr ticks the modules)
//   update the UI root (tweens, transitions, delayed calls)
//   if the UI changed: build the draw list, draw it, clear the dirty mark
//
// A frame in which nothing changed draws nothing (an idle game draws 0 frames).
// While the run's target frame rate is 0 (the idle dimmer) only the first
// changed frame is drawn, the one that shows the dimming; the changes after
// it wait for the rate to come back.
// The UI root and the renderer are optional, for runs of the host alone.
//
// Rasterising: a window shows every frame drawn. Headless nobody looks, so a
// changed frame is laid out into its draw list as in a window (the same CPU
// work, texts included) and rasterised only when someone reads the picture
// (DrawCurrent, before a screenshot): a software renderer needs several ms for
// a 720 x 1280 frame, which would make a headless run many times slower.

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Forward.h"

#include <cstdint>

namespace engine {
class HostObject;
class Renderer;
class Runtime;
} // namespace engine

class FrameStep {
public:
    // A warm apricot, the colour behind every screen and of the letterbox.
    static constexpr engine::Color Background{255, 222, 178, 255};

    enum class Raster { EveryFrame, WhenRead };

    FrameStep(engine::Runtime& runtime, engine::HostObject& host, engine::GRoot* root, engine::Renderer* renderer,
              Raster raster = Raster::EveryFrame)
        : m_runtime(runtime), m_host(host), m_root(root), m_renderer(renderer), m_raster(raster) {}

    // Runs one frame; true when it was drawn.
    bool Run();
    // Lays the UI out for the renderer's current output size (start, resize,
    // full screen) and asks for a redraw.
    void FitOutput();
    // Rasterises the UI as it is now, so the renderer's last frame is current
    // (a screenshot reads it). False without a UI root or renderer.
    bool DrawCurrent();

    engine::Runtime& GetRuntime() const { return m_runtime; }
    engine::HostObject& Host() const { return m_host; }
    engine::GRoot* Root() const { return m_root; }

    std::uint64_t FramesRun() const { return m_framesRun; }
    std::uint64_t FramesDrawn() const { return m_framesDrawn; }

private:
    void Draw();

    engine::Runtime& m_runtime;
    engine::HostObject& m_host;
    engine::GRoot* m_root = nullptr;
    engine::Renderer* m_renderer = nullptr;
    Raster m_raster = Raster::EveryFrame;
    engine::DrawList m_list;
    std::uint64_t m_framesRun = 0;
    std::uint64_t m_framesDrawn = 0;
    bool m_heldFrameDrawn = false; // the frame of a zero frame rate is on screen
};
