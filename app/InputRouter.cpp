#include "app/InputRouter.h"

#include "engine/ui/GRoot.h"

void InputRouter::TouchBegin(engine::Vec2 design)
{
    m_root.NoteInput();
    m_root.Touches().Begin(design, m_root.DesignToScreen(design));
}

void InputRouter::TouchMove(engine::Vec2 design)
{
    m_root.Touches().Move(design, m_root.DesignToScreen(design));
}

engine::ClickReport InputRouter::TouchEnd(engine::Vec2 design)
{
    return m_root.Touches().End(design, m_root.DesignToScreen(design));
}

engine::ClickReport InputRouter::Tap(engine::Vec2 design)
{
    TouchBegin(design);
    return TouchEnd(design);
}

bool InputRouter::Key(const engine::KeyEvent& key)
{
    if (key.down)
        m_root.NoteInput();
    return m_root.Keys().Dispatch(key);
}

void InputRouter::PressKey(const engine::KeyEvent& key)
{
    engine::KeyEvent press = key;
    press.down = true;
    Key(press);
    press.down = false;
    Key(press);
}

void InputRouter::BackKey()
{
    m_root.NoteInput();
    if (Key(engine::KeyEvent::Press(engine::Key::Escape)))
        return;
    if (m_backKey)
        m_backKey();
}

bool InputRouter::DropFile(const std::string& path) { return m_root.DropFile(path); }
