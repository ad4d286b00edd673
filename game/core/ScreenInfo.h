#pragma once
// ScreenInfo: the screen as the game sees it, in pixels and in UI units.
//
// A static-style API over one ScreenInfo object per run: constructing one makes
// it current until it is destroyed (then the previous one is current again).
// When no run made one, the first static call makes one that lasts until exit.
// GameMain fills it once the platform has reported the screen.

#include "engine/core/Geometry.h"

class ScreenInfo {
public:
    ScreenInfo();
    ~ScreenInfo();
    ScreenInfo(const ScreenInfo&) = delete;
    ScreenInfo& operator=(const ScreenInfo&) = delete;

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
    static ScreenInfo& Current();

    int m_screenWidth = 0;
    int m_usableHeight = 0;
    engine::Vec2 m_usableCentre;
    float m_contentScaleFactor = 1.0f;
    ScreenInfo* m_previous = nullptr;
};
