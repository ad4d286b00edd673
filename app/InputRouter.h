#pragma once
// InputRouter: the one place where input enters the game. The window's mouse
// and finger, the test driver and the autoplayer all come through here, so
// they exercise exactly what a player does. Points are in design units.
//
// Keys go to the UI root's key dispatcher (the game decides who gets them).
// The back key (Escape on the desktop) is offered there first, as Key::Escape,
// so the screen on top may take it (the board pauses); otherwise it goes to a
// handler the game may set; with none set it does nothing. Touch begins, key
// presses and the back key are counted as the player's input on the root
// (GRoot::NoteInput).
// A file dropped on the window goes to the UI root's drop handler.

#include "app/Backend.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/TouchDispatcher.h"

#include <functional>
#include <string>

class InputRouter {
public:
    using BackKeyHandler = std::function<void()>;

    explicit InputRouter(engine::GRoot& root) : m_root(root) {}

    void TouchBegin(engine::Vec2 design);
    void TouchMove(engine::Vec2 design);
    engine::ClickReport TouchEnd(engine::Vec2 design);
    // A begin and an end at the same point.
    engine::ClickReport Tap(engine::Vec2 design);

    // Whether something on screen took the key.
    bool Key(const engine::KeyEvent& key);
    // A press and a release of `key`.
    void PressKey(const engine::KeyEvent& key);
    void BackKey();
    // Typed text and Backspace, for the input that has the keyboard.
    void Keyboard(const AppEvent& event);
    // False when nothing takes dropped files.
    bool DropFile(const std::string& path);
    void SetBackKeyHandler(BackKeyHandler handler) { m_backKey = std::move(handler); }

private:
    engine::GRoot& m_root;
    BackKeyHandler m_backKey;
};
