#pragma once
// Backend: what the frame loop needs from the place the game runs in — a
// window on the desktop, or nothing at all when headless.

#include "engine/core/Clock.h"

#include <vector>

// What happened to the application since the last poll.
enum class AppEvent { Quit, FocusGained, FocusLost, Paused, Resumed };

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // The clock of the run: real time in a window, stepped time headless.
    virtual engine::Clock& GetClock() = 0;
    // The drawable size in pixels (the screen of a phone).
    virtual PixelSize Size() const = 0;
    // Appends what happened since the previous call.
    virtual void PollEvents(std::vector<AppEvent>& events) = 0;
    // Draws and shows the frame.
    virtual void Draw() = 0;
    // Waits for, or steps to, the time of the next frame.
    virtual void EndFrame() = 0;
};
