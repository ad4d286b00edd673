#pragma once
// InputRouter: the one place where input enters the game. The window's mouse
// and finger, the test driver and the autoplayer all come through here, so
// they exercise exactly what a player does. Points are in design units.
//
// The back key (Escape on the desktop) goes to a handler the game may set;
// with none set it does nothing. A file dropped on the window goes to the UI
// root's drop handler.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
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

    void BackKey();
    // False when nothing takes dropped files.
    bool DropFile(const std::string& path);
    void SetBackKeyHandler(BackKeyHandler handler) { m_backKey = std::move(handler); }

private:
    engine::GRoot& m_root;
    BackKeyHandler m_backKey;
};
