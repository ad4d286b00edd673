#pragma once
// EventTranslator: turns SDL's events into the game's AppEvents. It holds no
// window, only what a press needs remembered, so tests feed it events filled
// by hand:
//
//   SDL event                       AppEvent
//   left mouse down / motion / up   TouchBegin / TouchMove / TouchEnd (motion only while down)
//   first finger down / motion / up the same; other fingers are ignored while it is down
//   mouse made from a finger        ignored (the finger counts)
//   Escape, AC Back (not repeats)   BackKey
//   text input (typed characters)   TextTyped with the text
//   Backspace (repeats too), Enter  Backspace, Enter
//   F11 (not repeats)               none; Translate asks the window to toggle full screen
//   arrows, Return, keypad Enter,   KeyPress, down and up (repeats of a held
//   Space, Tab, letters             key too, marked), with Shift and Ctrl
//   any other key                   none
//   focus gained / lost             FocusGained / FocusLost
//   minimised / restored            Paused / Resumed
//   size changed, exposed           Resized
//   quit, app terminating           Quit
//   a file dropped on the window    FileDropped with its path (dropped text: none)
//
// A mouse press and a finger never overlap: whichever came first owns the
// touch until it ends (so a finger SDL makes from the mouse is not counted
// twice either).

#include "app/Backend.h"
#include "app/WindowMapping.h"

#include <cstdint>
#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;

// What an event asks of the window itself rather than of the game.
enum class WindowRequest { None, ToggleFullScreen };

class EventTranslator {
public:
    // Appends the AppEvents `event` stands for; positions are mapped to
    // design units through `mapping` (the window as it is now).
    WindowRequest Translate(const SDL_Event& event, const WindowMapping& mapping, std::vector<AppEvent>& events);

    // Appends Resized when the output's size is not the one of the last
    // Resized (or of the first check). Some window systems change it without
    // any size event: an X server with no window manager, on a full-screen toggle.
    void CheckOutputSize(const WindowMapping& mapping, std::vector<AppEvent>& events);

private:
    WindowRequest TranslateKey(const SDL_KeyboardEvent& key, std::vector<AppEvent>& events);
    void TranslateWindowEvent(const SDL_Event& event, const WindowMapping& mapping, std::vector<AppEvent>& events);
    void TranslateFinger(const SDL_Event& event, const WindowMapping& mapping, std::vector<AppEvent>& events);
    void Resized(const WindowMapping& mapping, std::vector<AppEvent>& events);

    bool m_mouseDown = false;
    bool m_fingerDown = false;
    std::int64_t m_finger = 0;  // the one finger that counts while m_fingerDown
    bool m_outputKnown = false;
    int m_outputWidth = 0;      // the output size of the last Resized
    int m_outputHeight = 0;
};
