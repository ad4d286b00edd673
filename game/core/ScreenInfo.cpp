/*
 * Holds the screen measures for the current instance and derives UI sizes from the pixel sizes on
 * each call. The setters are independent, so changing the scale changes UiWidth and UiUsableHeight
 * at once but leaves the stored centre as it was.
 */
#include "game/core/ScreenInfo.h"

#include "engine/core/Log.h"

int ScreenInfo::ScreenWidth() { return Current() ? Current()->m_screenWidth : 0; }

void ScreenInfo::SetScreenWidth(int pixels)
{
    if (Current())
        Current()->m_screenWidth = pixels;
}

int ScreenInfo::UsableHeight() { return Current() ? Current()->m_usableHeight : 0; }

void ScreenInfo::SetUsableHeight(int pixels)
{
    if (Current())
        Current()->m_usableHeight = pixels;
}

engine::Vec2 ScreenInfo::UsableCentre() { return Current() ? Current()->m_usableCentre : engine::Vec2 {}; }

void ScreenInfo::SetUsableCentre(engine::Vec2 centre)
{
    if (Current())
        Current()->m_usableCentre = centre;
}

float ScreenInfo::ContentScaleFactor() { return Current() ? Current()->m_contentScaleFactor : 1.0f; }

void ScreenInfo::SetContentScaleFactor(float factor)
{
    // Every UI size is divided by it: a zero or negative scale is a caller's mistake.
    if (!(factor > 0.0f)) {
        // The negated test also catches NaN, which `factor <= 0.0f` would let through.
        engine::Log::Warning("ScreenInfo: content scale factor must be above 0, kept the previous one");
        return;
    }
    if (Current())
        Current()->m_contentScaleFactor = factor;
}

// The divisor is above 0 by the setter's check; 1000 pixels at scale 3 give 333.
int ScreenInfo::UiWidth() { return static_cast<int>(ScreenWidth() / ContentScaleFactor()); }
int ScreenInfo::UiUsableHeight() { return static_cast<int>(UsableHeight() / ContentScaleFactor()); }
