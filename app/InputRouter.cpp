/*
 * Forwards touches, keys and typed text to the UI root, which is held by reference and must
 * outlive the router. Each touch step passes on the design point together with its screen point.
 * Tap and PressKey are built from the single steps, so a simulated input takes the same path as a
 * real one.
 */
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
    // While an input has the keyboard, letters and spaces are its text (they
    // arrive as typed text too) and Enter ends its typing: no button hears them.
    const bool typing = key.Is(engine::Key::Enter) || key.Is(engine::Key::Letter) || key.Is(engine::Key::Space);
    if (typing && m_root.HasTextFocus()) {
        // Enter acts once per press: its repeats and its release are still reported as taken, but
        // do nothing more.
        if (key.Is(engine::Key::Enter) && key.down && !key.repeat)
            m_root.PressTextKey(engine::GRoot::TextKey::Enter);
        return true;
    }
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
    // Escape is not one of the typing keys, so it reaches the dispatcher even while a text input
    // has the keyboard.
    if (Key(engine::KeyEvent::Press(engine::Key::Escape)))
        return;
    if (m_backKey)
        m_backKey();
}

void InputRouter::Keyboard(const AppEvent& event)
{
    if (event.kind == AppEvent::TextTyped)
        m_root.TypeText(event.text);
    else if (event.kind == AppEvent::Backspace)
        m_root.PressTextKey(engine::GRoot::TextKey::Backspace);
}

bool InputRouter::DropFile(const std::string& path) { return m_root.DropFile(path); }
