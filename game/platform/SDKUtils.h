#pragma once
// SDKUtils: the holder of the platform bridge. On the desktop there is no
// native side to ask, so the screen is the window: 0.1 s after its creation it
// reports the size the source gives (the app's: the letterboxed 720 x 1280
// area of the window, in pixels) with a zero top inset to MainScript's
// GameMain, after setting ScreenInfo's content scale from the UI root. Only the first report counts; later ones are ignored, so GameMain
// (and the splash it opens) happens once per run.

#include "engine/core/Component.h"

#include <functional>

struct ScreenPixels {
    int width = 0;
    int height = 0;
};
// Reads the current screen size; the app passes the window's layout area (or the
// headless backend's fixed one).
using ScreenSizeSource = std::function<ScreenPixels()>;

class SDKUtils final : public engine::Component {
public:
    static constexpr double ScreenReportDelaySeconds = 0.1;

    explicit SDKUtils(ScreenSizeSource screenSize) : m_screenSize(std::move(screenSize)) {}

    void Start() override;
    void Update(float deltaSeconds) override;

    // Reports the screen with `fit` as the top inset (pixels); only the first
    // call of a run does anything.
    void InitScreen(int fit);
    bool ScreenReported() const { return m_screenReported; }

private:
    double Now() const;

    ScreenSizeSource m_screenSize;
    double m_createdAt = 0.0;
    bool m_screenReported = false;
};
