#pragma once
// SDKUtils: the holder of the platform bridge. At its start it puts the bridge
// of this build (DesktopUtils) on the host object, calls its Init and Fit, and
// 0.1 s later reports the screen with a zero top inset unless the bridge
// reported it first (a notch answer through GetFitHeight). On the desktop
// there is no native side to ask, so the screen is the window: the size the
// source gives (the app's: the letterboxed 720 x 1280 area of the window, in
// pixels). Only the first report counts, so GameMain (and the splash it
// opens) happens once per run.

#include "engine/core/Component.h"
#include "game/platform/ISDKUtils.h"

class SDKUtils final : public engine::Component {
public:
    static constexpr double ScreenReportDelaySeconds = 0.1;

    explicit SDKUtils(ScreenSizeSource screenSize) : m_screenSize(std::move(screenSize)) {}

    void Start() override;
    void Update(float deltaSeconds) override;

    // The bridge this holder made; null before Start.
    ISDKUtils* Bridge() const { return m_bridge; }
    // Reports the screen through the bridge (see ISDKUtils::InitScreen).
    void InitScreen(int fit);
    bool ScreenReported() const { return m_bridge && m_bridge->isInitScreen(); }

private:
    double Now() const;

    ScreenSizeSource m_screenSize;
    ISDKUtils* m_bridge = nullptr; // owned by the host object
    double m_createdAt = 0.0;
};
