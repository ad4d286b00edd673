#include "app/InputRouter.h"

#include "engine/ui/GRoot.h"

void InputRouter::TouchBegin(engine::Vec2 design)
{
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

void InputRouter::BackKey()
{
    if (m_backKey)
        m_backKey();
}

bool InputRouter::DropFile(const std::string& path) { return m_root.DropFile(path); }
