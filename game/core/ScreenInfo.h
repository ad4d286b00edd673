#pragma once
// ScreenInfo: the screen as the game sees it, in pixels and in UI units.
//
// A static-style API over one ScreenInfo object per run (owned by MainScript,
// or by a test), current while it lives (ScopedCurrent). GameMain fills it
// once the platform has reported the screen. Without one the getters answer
// 0 (a scale of 1) and the setters do nothing.

#include "engine/core/Geometry.h"
#include "engine/core/ScopedCurrent.h"

class ScreenInfo : public engine::ScopedCurrent<ScreenInfo> {
public:
    // Screen width in pixels.
    static int ScreenWidth();
    static void SetScreenWidth(int pixels);
    // Screen height minus the top inset (the notch), in pixels.
    static int UsableHeight();
    static void SetUsableHeight(int pixels);
    // The middle of the usable screen, in UI units, measured from the very top.
    static engine::Vec2 UsableCentre();
    static void SetUsableCentre(engine::Vec2 centre);

    // Pixels per UI unit (the UI root's content scale); 1 until it is set.
    static float ContentScaleFactor();
    static void SetContentScaleFactor(float factor);

    // ScreenWidth and UsableHeight in UI units, truncated.
    static int UiWidth();
    static int UiUsableHeight();

private:
    int m_screenWidth = 0;
    int m_usableHeight = 0;
    engine::Vec2 m_usableCentre;
    float m_contentScaleFactor = 1.0f;
};
