#pragma once
// Backend: what the frame loop needs from the place the game runs in — a
// window on the desktop, or nothing at all when headless. Either way it owns
// the renderer the frames are drawn with.

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/ui/KeyEvent.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
class SystemServices;
}

// What happened to the application since the last poll. Touch points are in
// design units (720 x 1280); the backend maps its window onto them.
struct AppEvent {
    enum Kind {
        Quit,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Resized,    // the output size changed (window resized, full screen)
        TouchBegin,
        TouchMove,
        TouchEnd,
        BackKey,    // Escape: the phone's back key
        TextTyped,  // text typed on the keyboard, in `text` (UTF-8)
        Backspace,  // Enter reaches a typed input as the KeyPress it is
        KeyPress,   // any other key the game plays with, down or up: `key`
        FileDropped, // a file dropped on the window; `path` says which
    };

    AppEvent(Kind kind, engine::Vec2 point = {}) : kind(kind), point(point) {}
    explicit AppEvent(engine::KeyEvent key) : kind(KeyPress), key(key) {}
    static AppEvent Typed(std::string text)
    {
        AppEvent event(TextTyped);
        event.text = std::move(text);
        return event;
    }
    static AppEvent FileDrop(std::string path)
    {
        AppEvent event(FileDropped);
        event.path = std::move(path);
        return event;
    }
    bool operator==(const AppEvent& other) const = default;

    Kind kind;
    engine::Vec2 point;
    std::string text;
    engine::KeyEvent key;
    std::string path;
};

class Backend {
public:
    virtual ~Backend() = default;

    // The clock of the run: real time in a window, stepped time headless.
    virtual engine::Clock& GetClock() = 0;
    virtual engine::Renderer& GetRenderer() = 0;
    // The address opener, clipboard and title of this place (headless: recorded).
    virtual engine::SystemServices& System() = 0;
    // Appends what happened since the previous call.
    virtual void PollEvents(std::vector<AppEvent>& events) = 0;
    // Waits for, or steps to, the time of the next frame. After an idle frame
    // (nothing drawn) a window sleeps until input arrives or about 100 ms
    // pass, so an idle game uses no CPU while its clock keeps going.
    virtual void EndFrame(bool idle) = 0;
};
