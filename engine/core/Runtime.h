#pragma once
// Runtime: the services of one run of the game (clock, random source, store,
// resources, frame time). The app or the test driver owns it; everything else
// borrows it, so a test can start a fresh run in the same process. It is the
// run's current Runtime while it lives (ScopedCurrent).

#include "engine/core/ScopedCurrent.h"

#include <cstdint>

namespace engine {

class Clock;
class KeyValueStore;
class Resources;
class Random;
class AudioBackend;
class GRoot;
class TextRasterizer;
class TaskPool;
class SystemServices;

struct FrameTime {
    double time = 0.0;         // seconds since start, stamped at the frame's start
    float deltaTime = 0.0f;    // seconds since the previous frame
    std::uint64_t frameCount = 0;
};

class Runtime : public ScopedCurrent<Runtime> {
public:
    Runtime(Clock& clock, Random& random, KeyValueStore& store, Resources& resources);

    Clock& GetClock() const { return m_clock; }
    Random& GetRandom() const { return m_random; }
    KeyValueStore& Store() const { return m_store; }
    Resources& GetResources() const { return m_resources; }

    // Optional services the app or test driver plugs in; null until set.
    AudioBackend* Audio() const { return m_audio; }
    void SetAudio(AudioBackend* audio) { m_audio = audio; }
    GRoot* UiRoot() const { return m_uiRoot; }
    void SetUiRoot(GRoot* root) { m_uiRoot = root; }
    TextRasterizer* Text() const { return m_text; }
    void SetText(TextRasterizer* text) { m_text = text; }
    // Worker threads for work beside the frame loop; null: do it in place.
    TaskPool* Workers() const { return m_workers; }
    void SetWorkers(TaskPool* workers) { m_workers = workers; }
    // The system's address opener, clipboard and window title; null: none.
    SystemServices* System() const { return m_system; }
    void SetSystem(SystemServices* system) { m_system = system; }

    // Frames a second the game wants drawn: DisplayRate (the default) draws
    // every frame that changed, as often as the display shows them; 0 draws
    // nothing (the idle dimmer), while the frames and their ticks go on.
    static constexpr int DisplayRate = -1;
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    const FrameTime& Frame() const { return m_frame; }
    // Stamps a new frame from the clock; the frame loop calls it first thing.
    void BeginFrame();

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    Clock& m_clock;
    Random& m_random;
    KeyValueStore& m_store;
    Resources& m_resources;
    AudioBackend* m_audio = nullptr;
    GRoot* m_uiRoot = nullptr;
    TextRasterizer* m_text = nullptr;
    TaskPool* m_workers = nullptr;
    SystemServices* m_system = nullptr;
    FrameTime m_frame;
    int m_targetFrameRate = DisplayRate;
    bool m_quitRequested = false;
    bool m_started = false;
};

} // namespace engine
