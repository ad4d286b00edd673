/*
 * Runs a whole game session without a display, on a clock that moves only when the driver steps or
 * sets it. Waits, taps, drags and keys all come down to Step, so game time passes the same way on
 * each run. Windows and objects are looked up by path, and touches enter through the session's
 * input router.
 */
#include "e2e/support/TestDriver.h"

#include "support/UiQuery.h"

#include "app/LocalDateTime.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/res/Texture.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTextField.h"
#include "game/ads/ConsentPrompt.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

TestDriver::TestDriver() : TestDriver(Options{}) {}

// Language and consent go into the store before the session is created, so it starts with them. A
// start time that does not parse falls back to 0.
TestDriver::TestDriver(const Options& options)
    : m_store(options.store ? options.store : &m_ownStore)
    , m_clock(LocalDateTime::Parse(options.startTime).value_or(0.0))
    , m_renderer(engine::Renderer::CreateHeadless(720, 1280))
{
    if (!options.language.empty())
        m_store->SetString("lge", options.language);
    if (!options.servicesUrl.empty())
        m_services = std::make_unique<ServicesEndpoint>(options.servicesUrl);
    std::vector<std::string> roots = {PUZZLE_ASSETS_DIR, PUZZLE_GEN_ASSETS_DIR};
    // Put in front, so a test's own asset root comes ahead of the built-in ones.
    if (!options.assetRoot.empty())
        roots.insert(roots.begin(), options.assetRoot);
    if (!options.consent.empty())
        m_store->SetString(ConsentPrompt::AnswerKey, options.consent);
    m_session = std::make_unique<GameSession>(SessionSetup{
        .clock = m_clock,
        .store = *m_store,
        .renderer = *m_renderer,
        .audio = m_audio,
        .system = m_system,
        .seed = options.seed,
        .assetRoots = roots,
        .streamingAssetsDir = PUZZLE_GEN_ASSETS_DIR,
        .dataDir = options.dataDir,
        .raster = FrameStep::Raster::WhenRead,
    });
    // After the first stage, before the second: see Watch().
    m_watch = std::make_unique<MessageRecorder>(&m_clock);
}

TestDriver::~TestDriver()
{
    // Quit needs a living session, so it comes first. The session is then destroyed here, before
    // the clock, renderer and other members it was given by reference.
    m_session->Host().Quit();
    m_watch.reset();
    m_session.reset();
}

// The frame runs at the current time and the clock moves afterwards, so the first frame sees the
// start time itself.
void TestDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_session->Frames().Run();
        m_clock.Advance(FrameSeconds);
    }
}

void TestDriver::RunFor(double seconds)
{
    // Adding 0.5 rounds to the nearest frame, so a division that lands just under a whole number
    // does not lose one.
    Step(static_cast<int>(seconds / FrameSeconds + 0.5));
}

// Steps before it asks, so a condition that already holds still costs one frame. A time that
// rounds to no frames returns false without asking.
bool TestDriver::RunUntil(const std::function<bool()>& done, double seconds)
{
    const int limit = static_cast<int>(seconds / FrameSeconds + 0.5);
    for (int i = 0; i < limit; ++i) {
        Step();
        if (done())
            return true;
    }
    return false;
}

// The limit is real time here, for results that arrive from outside the stepped clock. Game time
// still moves one frame per round, so it may run far ahead of the real wait.
bool TestDriver::RunUntilServed(const std::function<bool()>& done, double realSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        Step();
        if (done())
            return true;
        // Leaves other threads and processes time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void TestDriver::SetLocalTime(std::string_view localTime)
{
    const std::optional<double> at = LocalDateTime::Parse(localTime);
    // ASSERT leaves the function here, so an unparsed time is never dereferenced below.
    ASSERT_TRUE(at) << "not a local date and time: " << localTime;
    m_clock.SetLocalEpochSeconds(*at);
}

std::string TestDriver::TopWindow() const
{
    const IWindow* window = ui_query::NewestWindow();
    return window ? window->_WndName() : std::string();
}

engine::GObject* TestDriver::Find(std::string_view path) const { return ui_query::Find(path); }

engine::Vec2 TestDriver::CentreOf(const engine::GObject& object) { return ui_query::CentreOf(object); }

// Asks the root what a touch at the object's centre would hit. The hit must be the object or
// something inside it; a window lying over it makes this false.
bool TestDriver::Reachable(std::string_view path) const
{
    engine::GObject* object = Find(path);
    const engine::GObject* top = object ? m_session->Root().ObjectAt(CentreOf(*object)) : nullptr;
    return top && top->IsWithin(object);
}

// On false no touch is sent and no frame runs. Otherwise two frames pass, one for the press and
// one for the release.
bool TestDriver::Tap(std::string_view path)
{
    if (!Reachable(path))
        return false;
    TapAt(CentreOf(*Find(path)));
    return true;
}

void TestDriver::TapAt(engine::Vec2 point)
{
    m_session->Input().TouchBegin(point);
    Step();
    m_session->Input().TouchEnd(point);
    Step();
}

void TestDriver::BackKey()
{
    m_session->Input().BackKey();
    Step();
}

bool TestDriver::Drag(std::string_view from, std::string_view to, int frames)
{
    engine::GObject* target = Find(to);
    engine::GObject* source = Find(from);
    if (!source || !target)
        return false;
    DragPath(CentreOf(*source), CentreOf(*target), frames);
    return true;
}

bool TestDriver::DragTo(std::string_view from, engine::Vec2 point, int frames)
{
    engine::GObject* source = Find(from);
    if (!source)
        return false;
    DragPath(CentreOf(*source), point, frames);
    return true;
}

// Spreads the way evenly over the frames: with 6, the moves land at 1/6, 2/6 and so on up to the
// end point, so the release happens where the finger already is. It takes frames + 2 steps in all.
void TestDriver::DragPath(engine::Vec2 from, engine::Vec2 to, int frames)
{
    InputRouter& input = m_session->Input();
    input.TouchBegin(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.TouchMove(from + (to - from) * t);
        Step();
    }
    input.TouchEnd(to);
    Step();
}

// Empty for a missing object as well as for an empty text, so an empty result does not show that
// the object exists.
std::string TestDriver::TextOf(std::string_view path) const
{
    engine::GObject* object = Find(path);
    if (auto* text = dynamic_cast<engine::GTextField*>(object))
        return text->Text();
    if (auto* button = dynamic_cast<engine::GButton*>(object))
        return button->Title();
    return {};
}

bool TestDriver::Key(engine::KeyEvent key)
{
    const bool taken = m_session->Input().Key(key);
    Step();
    return taken;
}

// Reports whether the press was taken; the answer to the release is dropped.
bool TestDriver::PressKey(engine::KeyEvent key)
{
    key.down = true;
    const bool taken = Key(key);
    key.down = false;
    Key(key);
    return taken;
}

// Draws the current state before reading it back, without advancing the clock. Null when nothing
// could be drawn.
std::unique_ptr<engine::Texture> TestDriver::Frame()
{
    if (!m_session->Frames().DrawCurrent())
        return nullptr;
    return m_renderer->ReadFrame();
}

// The indices count from 0 at this call, so compare their differences, not their absolute values.
std::vector<int> TestDriver::DrawnFrames(int frames)
{
    std::vector<int> drawnAt;
    for (int frame = 0; frame < frames; ++frame) {
        const std::uint64_t before = FramesDrawn();
        Step();
        if (FramesDrawn() > before)
            drawnAt.push_back(frame);
    }
    return drawnAt;
}

bool TestDriver::Screenshot(const std::string& file) { return m_session->Screenshot(file); }

bool TestDriver::QuitRequested() const { return m_session->GetRuntime().QuitRequested(); }

void TestDriver::Type(const std::string& text)
{
    m_session->Input().Keyboard(AppEvent::Typed(text));
    Step();
}
