// The idle dimmer, frame by frame: when it dims, what it asks of the bridge
// and of the frame rate, and what input undoes.

#include "game/platform/AutoBrightness.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/platform/DesktopUtils.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Puts the dimmer together with what it acts on: a UI root for input and overlay, the desktop
// bridge for brightness, and a recorder for its messages.
struct DimmerRun {
    DimmerRun()
    {
        // The root is in place before the components are added, so they can find it from the
        // start.
        run.runtime.SetUiRoot(&root);
        // The screen size source is left empty, as these tests do not ask for a screen size. The
        // bridge is added before the dimmer that calls it.
        bridge = run.host.AddComponent(std::make_unique<DesktopUtils>(ScreenSizeSource {}));
        dimmer = run.host.AddComponent(std::make_unique<AutoBrightness>());
        bus.Watch<MessageId::ShowWelcomeBack>();
        bus.Watch<MessageId::AnalyticsEvent>();
    }
    // The root is declared after the run and so is destroyed first. Without this line the runtime
    // would keep a pointer to a dead root.
    ~DimmerRun() { run.runtime.SetUiRoot(nullptr); }

    // `seconds` of frames of 1/60 s; a touch in the first frame when asked.
    void Run(double seconds, bool touchFirst = false)
    {
        if (touchFirst)
            root.NoteInput();
        // Time passes in real frame steps, not in one jump: 239 s are about 14,340 frames.
        for (double passed = 0; passed < seconds; passed += 1.0 / 60.0)
            run.Frame(1000.0 / 60.0);
    }
    int BrightnessCalls() const
    {
        // Calls are recorded as text with their arguments, so matching the start of the text
        // counts them whatever the brightness was.
        const auto& calls = bridge->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("SetApplicationBrightnessTo");
        }));
    }

    ComponentRun run;
    engine::GRoot root { run.resources };
    PoolManager pools;
    MessageDispatcher dispatcher;
    MessageRecorder bus;
    DesktopUtils* bridge = nullptr;
    AutoBrightness* dimmer = nullptr;
};

TEST(AutoBrightness, ATouchEvery239SecondsNeverDims)
{
    DimmerRun game;
    // 956 s pass in all, nearly four times the limit, so the screen stays bright only if a touch
    // starts the idle time afresh.
    for (int i = 0; i < 4; ++i)
        game.Run(239.0, true);
    EXPECT_FALSE(game.dimmer->Dimmed());
    EXPECT_EQ(game.bus.Count(MessageId::ShowWelcomeBack), 0);
    EXPECT_EQ(game.BrightnessCalls(), 0) << "touches while not dimmed leave the brightness alone";
    EXPECT_EQ(game.run.runtime.TargetFrameRate(), engine::Runtime::DisplayRate);
}

TEST(AutoBrightness, MoreThan240IdleSecondsDimOnceAndTheFirstTouchRestoresAtOnce)
{
    DimmerRun game;
    // About six frames past the 240 s limit.
    game.Run(240.1);
    ASSERT_TRUE(game.dimmer->Dimmed());
    // The dimmed brightness of 0.01 leaves 99 percent black: 0.99 x 255 is 252.45, cut to 252.
    EXPECT_EQ(game.root.Overlay().a, 252);
    EXPECT_EQ(game.run.runtime.TargetFrameRate(), 0);
    EXPECT_EQ(game.bus.Count(MessageId::ShowWelcomeBack), 1);
    ASSERT_EQ(game.bus.Count(MessageId::AnalyticsEvent), 1);
    // The recorder joins the event's name and its value with a bar.
    EXPECT_EQ(game.bus.Of(MessageId::AnalyticsEvent)[0].text, "Brightness|触发降低屏幕亮度");

    // Longer than the limit once more, so an idle count that began again would show a second
    // welcome.
    game.Run(300.0);
    EXPECT_EQ(game.bus.Count(MessageId::ShowWelcomeBack), 1) << "dimmed stays dimmed, once";

    game.root.NoteInput();
    // A single frame must undo the dimming completely, with no fade, and leave the idle time at
    // exactly 0.
    game.run.Frame(16);
    EXPECT_FALSE(game.dimmer->Dimmed());
    EXPECT_EQ(game.root.Overlay().a, 0);
    EXPECT_EQ(game.bridge->Brightness(), AutoBrightness::SystemBrightness);
    EXPECT_EQ(game.run.runtime.TargetFrameRate(), engine::Runtime::DisplayRate);
    EXPECT_EQ(game.dimmer->IdleSeconds(), 0.0f);
}

TEST(AutoBrightness, AFingerHeldDownKeepsTheScreenAwake)
{
    DimmerRun game;
    // Begun and not ended, so no further input arrives during the 300 s. The held touch itself has
    // to count as activity.
    game.root.Touches().Begin({ 10, 10 }, { 10, 10 });
    game.Run(300.0);
    EXPECT_FALSE(game.dimmer->Dimmed());
    game.root.Touches().End({ 10, 10 }, { 10, 10 });
    // With the finger lifted, 241 s without input are past the limit again.
    game.Run(241.0);
    EXPECT_TRUE(game.dimmer->Dimmed());
}

} // namespace
