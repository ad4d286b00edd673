#include "game/core/ScreenInfo.h"

#include "engine/core/Log.h"

namespace {
ScreenInfo* g_current = nullptr;
}

ScreenInfo::ScreenInfo() : m_previous(g_current)
{
    g_current = this;
}

ScreenInfo::~ScreenInfo()
{
    if (g_current == this)
        g_current = m_previous;
}

ScreenInfo& ScreenInfo::Current()
{
    if (!g_current) {
        static ScreenInfo processInfo;
        if (!g_current)
            g_current = &processInfo;
    }
    return *g_current;
}

int ScreenInfo::ScreenWidth() { return Current().m_screenWidth; }
void ScreenInfo::SetScreenWidth(int pixels) { Current().m_screenWidth = pixels; }
int ScreenInfo::UsableHeight() { return Current().m_usableHeight; }
void ScreenInfo::SetUsableHeight(int pixels) { Current().m_usableHeight = pixels; }
engine::Vec2 ScreenInfo::UsableCentre() { return Current().m_usableCentre; }
void ScreenInfo::SetUsableCentre(engine::Vec2 centre) { Current().m_usableCentre = centre; }
float ScreenInfo::ContentScaleFactor() { return Current().m_contentScaleFactor; }

void ScreenInfo::SetContentScaleFactor(float factor)
{
    // Every UI size is divided by it: a zero or negative scale is a caller's mistake.
    if (!(factor > 0.0f)) {
        engine::Log::Warning("ScreenInfo: content scale factor must be above 0, kept the previous one");
        return;
    }
    Current().m_contentScaleFactor = factor;
}

int ScreenInfo::UiWidth() { return static_cast<int>(ScreenWidth() / ContentScaleFactor()); }
int ScreenInfo::UiUsableHeight() { return static_cast<int>(UsableHeight() / ContentScaleFactor()); }
