#pragma once
// GameUiRun: one run of the game with its UI, in process, for window and
// start-up tests: a stepped clock, an in-memory store, the shipped and the
// generated assets, a UI root (720 x 1280 pixels, so pixels = design units)
// with a text rasterizer, and the host object "main".
//
//   WindowRun  the host object with TimeMgr and PlayerPrefsMgr, and a module
//              host of the window framework only (dispatcher, WindowMgr,
//              UtilsPkgLoader)
//   GameRun    MainScript on the host object: the real start-up, all of it
//
// Frame(ms) moves the clock by ms, runs the host object's frame (TimeMgr ticks
// the modules) and then the UI root's (tweens, transitions, delayed calls).
// Header-only, so the start-up tests in another test folder use it too.
//
// StartLog() adds the tests' MessageRecorder (tests/support), which joins the
// dispatcher after every module built so far.

#include "engine/core/Clock.h"
#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "support/MessageRecorder.h"
#include "game/config/GameConfig.h"
#include "game/core/IMessage.h"
#include "game/MainScript.h"
#include "game/ads/ConsentPrompt.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/Messages.h"
#include "game/core/ModuleHost.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/ScreenInfo.h"
#include "game/core/TimeMgr.h"
#include "game/progress/GameParams.h"
#include "game/ui/UtilsPkgLoader.h"
#include "game/ui/WindowMgr.h"
#include "support/UiQuery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace uirun {

// Every code point is half the font size wide; a line is the font size high.
class FakeText final : public engine::TextRasterizer {
public:
    engine::RasterizedText Render(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style,
                                  float maxWidth, float pixelsPerUnit) override
    {
        engine::RasterizedText result;
        result.size = Measure(spans, style, maxWidth);
        if (result.size.x > 0.0f)
            result.texture = engine::Texture::Create(static_cast<int>(std::ceil(result.size.x * pixelsPerUnit)),
                                                     static_cast<int>(std::ceil(result.size.y * pixelsPerUnit)));
        return result;
    }
    engine::Vec2 Measure(const std::vector<engine::TextSpan>& spans, const engine::TextStyle& style,
                         float maxWidth) override
    {
        int chars = 0;
        for (const auto& span : spans)
            chars += static_cast<int>(std::count_if(span.text.begin(), span.text.end(),
                                                    [](unsigned char c) { return (c & 0xC0) != 0x80; }));
        if (chars == 0)
            return {};
        const float charWidth = style.fontSize * 0.5f;
        const int perLine = maxWidth > 0.0f ? std::max(1, static_cast<int>(maxWidth / charWidth)) : chars;
        const int lines = (chars + perLine - 1) / perLine;
        return { std::min(chars, perLine) * charWidth, static_cast<float>(lines * style.fontSize) };
    }
};

class UiRun {
public:
    explicit UiRun(engine::TextRasterizer* text = nullptr)
        : m_text(text ? text : &m_fakeText)
    {
        resources.AddRoot(PUZZLE_ASSETS_DIR);
        resources.AddRoot(PUZZLE_GEN_ASSETS_DIR);
        // A 720 x 1280 screen without a notch, until GameMain says otherwise.
        ScreenInfo::SetScreenWidth(720);
        ScreenInfo::SetUsableHeight(1280);
        ScreenInfo::SetUsableCentre({ 360, 640 });
        root = std::make_unique<engine::GRoot>(resources, m_text);
        runtime.SetUiRoot(root.get());
        runtime.SetText(m_text);
        runtime.BeginFrame();
    }
    virtual ~UiRun()
    {
        // The modules (and their windows) go before the UI they live in.
        log.reset();
        host.reset();
        root.reset();
    }

    void Frame(double ms = 16)
    {
        clock.AdvanceMs(ms);
        runtime.BeginFrame();
        host->Update(runtime.Frame().deltaTime);
        root->Update(runtime.Frame().deltaTime);
    }
    // Frames of 16 ms until at least `ms` have passed.
    void Run(double ms)
    {
        for (double passed = 0; passed < ms; passed += 16)
            Frame(16);
    }

    // Taps at a point or at the centre of an object, in design units.
    engine::ClickReport Tap(engine::Vec2 at)
    {
        root->TouchBegin(at);
        return root->TouchEnd(at);
    }
    engine::ClickReport Tap(const engine::GObject& object)
    {
        return Tap(ui_query::CentreOf(object));
    }

    // Joins the dispatcher after every module built so far.
    MessageRecorder& StartLog()
    {
        log = std::make_unique<MessageRecorder>(&clock);
        return *log;
    }

    ScreenInfo screen;
    engine::SteppedClock clock;
    engine::Random random { 7 };
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime { clock, random, store, resources };
    // The run's configuration and progress, as the game's root makes them
    // (GameRun's MainScript makes its own, which then hide these).
    GameConfig config;
    GameParams progress;
    std::unique_ptr<engine::GRoot> root;
    std::unique_ptr<engine::HostObject> host = std::make_unique<engine::HostObject>("main", runtime);
    std::unique_ptr<MessageRecorder> log;

private:
    FakeText m_fakeText;
    engine::TextRasterizer* m_text;
};

// The window framework alone, ticked by TimeMgr like the real host.
class WindowRun : public UiRun {
public:
    explicit WindowRun(engine::TextRasterizer* text = nullptr) : UiRun(text)
    {
        host->AddComponent(std::make_unique<TimeMgr>());
        host->AddComponent(std::make_unique<PlayerPrefsMgr>());
        modules = std::make_unique<ModuleHost>(
            ModuleHost::StageTable {
                { "MessageDispatcher", [] { return std::unique_ptr<IModule>(std::make_unique<MessageDispatcher>()); } },
                { "WindowMgr", [] { return std::unique_ptr<IModule>(std::make_unique<WindowMgr>()); } },
                { "UtilsPkgLoader", [] { return std::unique_ptr<IModule>(std::make_unique<UtilsPkgLoader>()); } },
            },
            ModuleHost::StageTable {});
    }
    ~WindowRun() override
    {
        log.reset();
        modules.reset();
    }

    PoolManager pools;
    std::unique_ptr<ModuleHost> modules;
};

// The whole game as the app starts it: MainScript on "main".
class GameRun : public UiRun {
public:
    explicit GameRun(engine::TextRasterizer* text = nullptr) : UiRun(text) {}

    void Start()
    {
        if (!consent.empty())
            store.SetString(ConsentPrompt::AnswerKey, consent);
        mainScript = host->AddComponent(std::make_unique<MainScript>([] { return ScreenPixels { 720, 1280 }; }));
    }

    MainScript* mainScript = nullptr;
    // The ads' consent answer stored before the start, as a player who
    // answered it once; empty: the question comes up, as on a fresh install.
    std::string consent = "PERSONALIZED";
};

} // namespace uirun
