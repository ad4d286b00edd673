/*
 * Feeds hand-built SDL events to an EventTranslator and checks the app events that come out. Small
 * builders fill zeroed SDL events, and the results are compared by kind, by touch point or whole.
 * The translator keeps state between calls (the active press, the last output size), so the order
 * of events inside a test matters. Requests to the window come back as the return value, while app
 * events are appended to the caller's vector.
 */
#include "app/EventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <vector>

namespace {

// A wide window on a double-density display: 720 x 320 points, 1440 x 640
// pixels. The design area is 360 x 640 pixels (half a pixel per unit),
// centred, so it spans window points 270 .. 450 across and 0 .. 320 down.
const WindowMapping Wide{720, 320, 1440, 640};

// `which` tells a real mouse (0 here) from one SDL makes out of touches, which carries
// SDL_TOUCH_MOUSEID. Positions are window points, not pixels.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window, 0 to 1, so on Wide x 0.375 is point 270 and x
// 0.625 is point 450. The default touch id only has to differ from SDL_MOUSE_TOUCHID, the mark of
// a finger made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN, Uint16 mod = KMOD_NONE)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Plain(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

// GoogleTest builds a new fixture for each test, so a press or size the translator remembers does
// not leak into the next one. Within a test, separate Translate calls share that memory.
class EventTranslatorTest : public testing::Test {
protected:
    // The events `sdl` become, all translated against `mapping`.
    std::vector<AppEvent> Translate(const std::vector<SDL_Event>& sdl, const WindowMapping& mapping = Wide)
    {
        std::vector<AppEvent> events;
        // Each event must also ask nothing of the window, so a first F11 press cannot go through
        // this helper.
        for (const SDL_Event& event : sdl)
            EXPECT_EQ(translator.Translate(event, mapping, events), WindowRequest::None);
        return events;
    }

    EventTranslator translator;
};

void ExpectTouch(const AppEvent& event, AppEvent::Kind kind, float x, float y)
{
    EXPECT_EQ(event.kind, kind);
    EXPECT_FLOAT_EQ(event.point.x, x);
    EXPECT_FLOAT_EQ(event.point.y, y);
}

std::vector<AppEvent::Kind> Kinds(const std::vector<AppEvent>& events)
{
    std::vector<AppEvent::Kind> kinds;
    for (const AppEvent& event : events)
        kinds.push_back(event.kind);
    return kinds;
}

TEST_F(EventTranslatorTest, TheLeftMouseButtonTouchesAtDesignCoordinatesOfTheLetterboxedWindow)
{
    // The centre point 360,160 is pixel 720,320. The design area starts at pixel 540, so x becomes
    // (720 - 540) / 0.5 = 360 and y becomes 320 / 0.5 = 640. The right button's press and release
    // fall inside the left button's drag and must neither start nor end a touch.
    const std::vector<AppEvent> events = Translate({
        MouseMotion(10, 10),                        // not pressed: no touch
        MouseButton(SDL_MOUSEBUTTONDOWN, 360, 160), // the window's centre
        MouseMotion(270, 0),                        // the design area's top-left corner
        MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20, 0, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 20, 20, 0, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 450, 320),   // its bottom-right corner
        MouseMotion(200, 200),                      // released: no touch
        MouseButton(SDL_MOUSEBUTTONUP, 200, 200),
        MouseButton(SDL_MOUSEBUTTONDOWN, 0, 160),   // in the letterbox, left of the design
    });
    ASSERT_EQ(events.size(), 4u);
    ExpectTouch(events[0], AppEvent::TouchBegin, 360, 640);
    ExpectTouch(events[1], AppEvent::TouchMove, 0, 0);
    ExpectTouch(events[2], AppEvent::TouchEnd, 720, 1280);
    // Touches in the letterbox are passed on unclamped: pixel 0 lies 540 pixels left of the design
    // area, which is -1080 units.
    ExpectTouch(events[3], AppEvent::TouchBegin, -1080, 640);
}

TEST_F(EventTranslatorTest, TheFirstFingerTouchesAndOthersAreIgnoredWhileItIsDown)
{
    // Finger 2 goes down, moves and lifts while finger 1 is held and leaves no trace. Once finger
    // 1 has lifted, its own stray motion gives nothing either.
    const std::vector<AppEvent> events = Translate({
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
        Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
        Finger(SDL_FINGERMOTION, 1, 0.375f, 0.0f),
        Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
        Finger(SDL_FINGERUP, 1, 0.625f, 1.0f),
        Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), // the first is up: this one counts now
    });
    ASSERT_EQ(events.size(), 4u);
    ExpectTouch(events[0], AppEvent::TouchBegin, 360, 640);
    ExpectTouch(events[1], AppEvent::TouchMove, 0, 0);
    ExpectTouch(events[2], AppEvent::TouchEnd, 720, 1280);
    ExpectTouch(events[3], AppEvent::TouchBegin, 360, 640);
}

// SDL posts what it makes up from one device just before the real event.
TEST_F(EventTranslatorTest, WhatSdlMakesUpFromTheOtherDeviceIsNotCountedTwice)
{
    // A finger with the mouse SDL makes from it.
    const std::vector<AppEvent> fromFinger = Translate({
        MouseButton(SDL_MOUSEBUTTONDOWN, 360, 160, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        MouseMotion(270, 0, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERMOTION, 1, 0.375f, 0.0f),
        MouseButton(SDL_MOUSEBUTTONUP, 270, 0, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 1, 0.375f, 0.0f),
    });
    // Six events shrink to three: those marked SDL_TOUCH_MOUSEID are dropped, although each comes
    // first, and the finger's own are kept.
    EXPECT_EQ(Kinds(fromFinger), (std::vector{AppEvent::TouchBegin, AppEvent::TouchMove, AppEvent::TouchEnd}));
    // The mouse with the finger SDL makes from it.
    const std::vector<AppEvent> fromMouse = Translate({
        Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONDOWN, 360, 160),
        Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONUP, 360, 160),
    });
    EXPECT_EQ(Kinds(fromMouse), (std::vector{AppEvent::TouchBegin, AppEvent::TouchEnd}));
}

TEST_F(EventTranslatorTest, AMousePressAndAFingerDoNotOverlap)
{
    // Whichever device presses first owns the touch until it lifts. The finger's down and up
    // vanish inside the mouse's touch, then the mouse's press, move and release vanish inside the
    // finger's, so nine events leave two begin and end pairs.
    EXPECT_EQ(Kinds(Translate({
                  MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300),
                  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
                  MouseButton(SDL_MOUSEBUTTONUP, 300, 300),
                  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                  MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300),
                  MouseMotion(310, 310),
                  MouseButton(SDL_MOUSEBUTTONUP, 300, 300),
                  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
              })),
              (std::vector{AppEvent::TouchBegin, AppEvent::TouchEnd, AppEvent::TouchBegin, AppEvent::TouchEnd}));
}

TEST_F(EventTranslatorTest, KeysGiveTheBackKeyOncePerPressAndF11AsksForFullScreen)
{
    struct Case {
        SDL_Event key;
        WindowRequest request;
        std::vector<AppEvent::Kind> events;
    };
    // Repeats are treated per key. A held Escape or F11 must act once, or it would go back again
    // and again or flip in and out of full screen; a held Backspace goes on deleting, so its
    // repeats pass.
    const Case cases[] = {
        {Key(SDLK_ESCAPE), WindowRequest::None, {AppEvent::BackKey}},
        {Key(SDLK_AC_BACK), WindowRequest::None, {AppEvent::BackKey}},
        {Key(SDLK_ESCAPE, 1), WindowRequest::None, {}},
        {Key(SDLK_F11), WindowRequest::ToggleFullScreen, {}},
        {Key(SDLK_F11, 1), WindowRequest::None, {}},
        {Key(SDLK_BACKSPACE), WindowRequest::None, {AppEvent::Backspace}},
        {Key(SDLK_BACKSPACE, 1), WindowRequest::None, {AppEvent::Backspace}},
        {Key(SDLK_BACKSPACE, 0, SDL_KEYUP), WindowRequest::None, {}},
        {Key(SDLK_ESCAPE, 0, SDL_KEYUP), WindowRequest::None, {}},
        {Key(SDLK_F1), WindowRequest::None, {}},
    };
    for (const Case& c : cases) {
        std::vector<AppEvent> events;
        EXPECT_EQ(translator.Translate(c.key, Wide, events), c.request) << c.key.key.keysym.sym;
        EXPECT_EQ(Kinds(events), c.events) << c.key.key.keysym.sym;
    }
}

TEST_F(EventTranslatorTest, TypedTextArrivesAsItsText)
{
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL delivers typed text as UTF-8 in a fixed array inside the event, so the copy is bounded
    // by its size. The sample mixes a three-byte character with a one-byte one.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "名a");
    std::vector<AppEvent> events;
    translator.Translate(typed, Wide, events);
    EXPECT_EQ(events, std::vector<AppEvent>{AppEvent::Typed("名a")});
}

TEST_F(EventTranslatorTest, TheKeysOfPlayPassDownAndUpWithTheirModifiersAndRepeats)
{
    struct Case {
        SDL_Event key;
        engine::KeyEvent expected;
    };
    // The 0 is the letter slot, which stays empty for named keys. The defaults describe a plain
    // first press, so each row spells out only what differs.
    const auto key = [](engine::Key name, bool down = true, bool repeat = false, bool shift = false, bool ctrl = false) {
        return engine::KeyEvent{name, 0, down, repeat, shift, ctrl};
    };
    // Unlike Escape, these keys pass their repeats and releases on. Side-specific modifiers become
    // plain flags: left Shift sets shift, right Ctrl sets ctrl. Keypad Enter equals Return, and
    // letters share one key name with the character beside it.
    const Case cases[] = {
        {Key(SDLK_UP), key(engine::Key::Up)},
        {Key(SDLK_DOWN, 1), key(engine::Key::Down, true, true)},
        {Key(SDLK_LEFT, 0, SDL_KEYUP), key(engine::Key::Left, false)},
        {Key(SDLK_RIGHT), key(engine::Key::Right)},
        {Key(SDLK_RETURN), key(engine::Key::Enter)},
        {Key(SDLK_KP_ENTER), key(engine::Key::Enter)},
        {Key(SDLK_SPACE), key(engine::Key::Space)},
        {Key(SDLK_TAB, 0, SDL_KEYDOWN, KMOD_LSHIFT), key(engine::Key::Tab, true, false, true)},
        {Key(SDLK_z, 0, SDL_KEYDOWN, KMOD_RCTRL), engine::KeyEvent{engine::Key::Letter, 'z', true, false, false, true}},
        {Key(SDLK_q, 0, SDL_KEYUP), engine::KeyEvent{engine::Key::Letter, 'q', false}},
    };
    for (const Case& c : cases) {
        std::vector<AppEvent> events;
        EXPECT_EQ(translator.Translate(c.key, Wide, events), WindowRequest::None);
        ASSERT_EQ(events.size(), 1u) << c.key.key.keysym.sym;
        EXPECT_EQ(events[0], AppEvent(c.expected)) << c.key.key.keysym.sym;
    }
}

TEST_F(EventTranslatorTest, WindowAndApplicationEventsBecomeLifecycleEvents)
{
    struct Case {
        SDL_Event sdl;
        std::vector<AppEvent::Kind> events;
    };
    // Desktop and mobile signals meet in the same events: minimising and entering the background
    // both pause, restoring and returning to the foreground both resume. An exposed window counts
    // as resized, while a moved one gives nothing.
    const Case cases[] = {
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {AppEvent::FocusGained}},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), {AppEvent::FocusLost}},
        {Window(SDL_WINDOWEVENT_MINIMIZED), {AppEvent::Paused}},
        {Window(SDL_WINDOWEVENT_RESTORED), {AppEvent::Resumed}},
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED), {AppEvent::Resized}},
        {Window(SDL_WINDOWEVENT_EXPOSED), {AppEvent::Resized}},
        {Window(SDL_WINDOWEVENT_MOVED), {}},
        {Plain(SDL_QUIT), {AppEvent::Quit}},
        {Plain(SDL_APP_TERMINATING), {AppEvent::Quit}},
        {Plain(SDL_APP_WILLENTERBACKGROUND), {AppEvent::Paused}},
        {Plain(SDL_APP_DIDENTERFOREGROUND), {AppEvent::Resumed}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kinds(Translate({c.sdl})), c.events) << c.sdl.type << " / " << int(c.sdl.window.event);
}

TEST_F(EventTranslatorTest, AFileDroppedOnTheWindowGivesItsPath)
{
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // SDL hands the path over as memory from its own allocator, for the receiver to release with
    // SDL_free, so a string literal would not do here.
    drop.drop.file = SDL_strdup("/home/ana/Pictures/Sommer 2024/strand.jpg");
    SDL_Event text{};
    text.type = SDL_DROPTEXT; // dragged text is no file
    const std::vector<AppEvent> events = Translate({drop, text});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, AppEvent::FileDropped);
    EXPECT_EQ(events[0].path, "/home/ana/Pictures/Sommer 2024/strand.jpg");
}

TEST_F(EventTranslatorTest, AnOutputSizeChangedWithoutASizeEventRaisesOneResize)
{
    const WindowMapping screen{1280, 1024, 1280, 1024};
    std::vector<AppEvent> events;
    // The first call only records the size; with nothing to compare against, it must not raise a
    // resize.
    translator.CheckOutputSize(Wide, events); // the size the game started with
    translator.CheckOutputSize(Wide, events);
    EXPECT_TRUE(events.empty());

    translator.CheckOutputSize(screen, events); // full screen, and no event said so
    translator.CheckOutputSize(screen, events);
    EXPECT_EQ(Kinds(events), std::vector{AppEvent::Resized});

    // A size event already laid the game out for the new size: no second resize.
    events.clear();
    // The last size seen was the 1280 x 1024 screen. Translating the size event must also store
    // Wide, or the check below would find a difference and add a second resize.
    translator.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED), Wide, events);
    translator.CheckOutputSize(Wide, events);
    EXPECT_EQ(Kinds(events), std::vector{AppEvent::Resized});
}

} // namespace
