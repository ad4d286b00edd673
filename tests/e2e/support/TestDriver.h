#pragma once
// TestDriver: the whole game booted in-process, headless, for end-to-end
// tests. It runs the same GameSession and FrameStep as the `puzzle`
// executable, with an in-memory store, a stepped clock (1/60 s per frame)
// from a fixed local date and time, a fixed seed, the shipped and generated assets, silent audio, the real font
// rasterizer and a 720 x 1280 software renderer (one pixel per design unit).
// Touches go in through the session's InputRouter, where the window's mouse
// goes in.
//
// Paths: "ExitWindow/_OkBtn" is the window named ExitWindow on the window
// layer (the topmost of that name), then each further part is a child of
// that name, or else the nearest descendant of that name.
//
//   TestDriver game;                      // boots; nothing has run yet
//   game.RunUntil([&] { return game.Interactive(); });
//   game.Tap("GameWnd/_HelpBtn");
//   game.PressKey(engine::Key::Tab);      // keys go in where the window's keyboard does

#include "app/GameSession.h"
#include "game/social/ServicesEndpoint.h"

#include "engine/audio/SilentAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/SystemServices.h"
#include "engine/core/Geometry.h"
#include "engine/kv/MemoryStore.h"
#include "engine/ui/KeyEvent.h"
#include "game/core/IMessage.h"
#include "game/core/MessageId.h"
#include "support/MessageRecorder.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GObject;
class Renderer;
class Texture;
}

class TestDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    struct Options {
        // Stored as "lge" before the boot; empty leaves the device's choice.
        std::string language = "English";
        // A store shared by several launches (in memory, or a save file); null:
        // a fresh one of the driver's own.
        engine::KeyValueStore* store = nullptr;
        std::uint64_t seed = 1;
        // The data folder (analytics, crash records, downloads, photos); empty: none.
        std::string dataDir {};
        // A folder read before the shipped data, e.g. with a settings.json of the test's.
        std::string assetRoot {};
        // The local date and time of the first frame (as --start-time takes it).
        std::string startTime = "2026-01-01T00:00:00";
        // Stored as the ads' consent answer before the boot; empty leaves the
        // question to be asked, as on a fresh install.
        std::string consent = "PERSONALIZED";
        // The game services' address; empty: the game runs its own, in memory.
        std::string servicesUrl = {};
    };

    TestDriver();
    explicit TestDriver(const Options& options);
    // Ends the run as the app does (the host's Quit flushes the save).
    ~TestDriver();

    // --- Time ---
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until `done` holds after a frame, for at most `seconds`; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    // The same, pausing a millisecond between frames, for at most `realSeconds`
    // of real time: for what takes real time beside the frames (a service's
    // answer on the downloads' services lane).
    bool RunUntilServed(const std::function<bool()>& done, double realSeconds = 10.0);
    // The device's clock jumps ahead (the game does not run meanwhile), as
    // when the player comes back after `seconds`.
    void AdvanceWallClock(double seconds) { m_clock.SetLocalEpochSeconds(m_clock.LocalEpochSeconds() + seconds); }
    // The player can play (GameSession::IsInteractive).
    bool Interactive() { return m_session->IsInteractive(); }
    // The newest open window's name; empty when none is open.
    std::string TopWindow() const;
    // The window `name` is the newest and the player can use it.
    bool WindowIsUp(std::string_view name) { return TopWindow() == name && Interactive(); }
    // Sets the wall clock alone, as a player's device moves on to another
    // day while the game runs ("YYYY-MM-DDTHH:MM:SS", local).
    void SetLocalTime(std::string_view localTime);
    double LocalEpochSeconds() const { return m_clock.LocalEpochSeconds(); }

    // --- UI ---
    engine::GObject* Find(std::string_view path) const;
    // The centre of the object in design units.
    static engine::Vec2 CentreOf(const engine::GObject& object);
    // The object is there and a touch at its centre reaches it (nothing lies on top).
    bool Reachable(std::string_view path) const;
    // Touch begin, a frame, touch end, a frame at the object's centre. False
    // when the object is missing or something else lies on top of its centre.
    bool Tap(std::string_view path);
    void TapAt(engine::Vec2 point);
    // The phone's back key (Escape), then a frame.
    void BackKey();
    // Presses at `from`'s centre, moves over `frames` frames and lets go at the
    // target. False when an object is missing.
    bool Drag(std::string_view from, std::string_view to, int frames = 10);
    bool DragTo(std::string_view from, engine::Vec2 point, int frames = 10);
    // The same between two points (a piece's slot has no object of its own to name).
    void DragPath(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    // The text of a text field, or a button's title; empty when missing.
    std::string TextOf(std::string_view path) const;
    // Typing, as the keyboard does: to the input that has the keyboard (Enter
    // ends it: PressKey(engine::Key::Enter)).
    void Type(const std::string& text);
    // A file dropped on the window; false when nothing takes it.
    bool DropFile(const std::string& path) { return m_session->Input().DropFile(path); }

    // --- Keys ---
    // Down, a frame, up, a frame; whether something on screen took the press.
    bool PressKey(engine::KeyEvent key);
    bool PressKey(engine::Key key) { return PressKey(engine::KeyEvent::Press(key)); }
    bool PressLetter(char letter) { return PressKey(engine::KeyEvent::PressLetter(letter)); }
    // One half of a press (a held key: down, frames, up).
    bool Key(engine::KeyEvent key);

    // --- Pictures ---
    // The UI as it is now, drawn by the software renderer.
    std::unique_ptr<engine::Texture> Frame();
    bool Screenshot(const std::string& file);
    std::uint64_t FramesDrawn() const { return m_session->Frames().FramesDrawn(); }
    // Runs `frames` frames; the ones (counted from 0) in which something was drawn.
    std::vector<int> DrawnFrames(int frames);
    int MissingGlyphTexts() { return m_session->Text().MissingGlyphTexts(); }

    // --- Messages ---
    // Records every later send of `id`. The watch answers nothing, and the
    // dispatcher returns the last table's answer: watch only messages whose
    // answer the game does not read, or that a later module answers (the
    // watch joins before the second stage of modules).
    template <MessageId Id>
    void Watch() { m_watch->Watch<Id>(); }
    // Records `Id` and answers it with `answer(payload)` (a module the game
    // lacks in this build, such as the ads answering a rewarded video).
    template <MessageId Id, class Answer>
    void Watch(Answer answer) { m_watch->Watch<Id>(std::move(answer)); }
    int SentCount(MessageId id) const { return m_watch->Count(id); }
    // The int payloads of each send of `id`, in order.
    std::vector<std::vector<int>> SentInts(MessageId id) const { return m_watch->Ints(id); }

    bool QuitRequested() const;
    engine::KeyValueStore& Store() { return *m_store; }
    // The run's clock (its wall clock can be set, e.g. to just before midnight).
    engine::SteppedClock& Clock() { return m_clock; }
    // What the game asked of the sound device.
    engine::SilentAudio& Audio() { return m_audio; }
    // What the game asked of the system: opened addresses, the clipboard, the title.
    engine::RecordingSystemServices& System() { return m_system; }
    GameSession& Session() { return *m_session; }

private:
    engine::MemoryStore m_ownStore;
    engine::KeyValueStore* m_store = nullptr;
    engine::SteppedClock m_clock;
    engine::SilentAudio m_audio;
    engine::RecordingSystemServices m_system;
    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<ServicesEndpoint> m_services;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<MessageRecorder> m_watch;
};
