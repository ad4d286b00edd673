#include "game/platform/SDKUtils.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/core/ScreenInfo.h"
#include "game/core/IGameMain.h"

void SDKUtils::Start()
{
    m_createdAt = Now();
}

void SDKUtils::Update(float)
{
    // No native side answers Fit here, so the delayed fallback is the report.
    if (!m_screenReported && Now() - m_createdAt >= ScreenReportDelaySeconds)
        InitScreen(0);
}

void SDKUtils::InitScreen(int fit)
{
    if (m_screenReported)
        return;
    m_screenReported = true;

    const ScreenPixels size = m_screenSize ? m_screenSize() : ScreenPixels{};
    // GameMain is reached by the object both components sit on.
    IGameMain* mainScript = Host() ? Host()->GetComponent<IGameMain>() : nullptr;
    if (!mainScript) {
        engine::Log::Error("SDKUtils: no MainScript on the host object, the screen is not reported");
        return;
    }
    // The size is the area the 720 x 1280 layout fills; the UI root's scale
    // turns it into UI units, so windows centre on the layout, not the letterbox.
    if (engine::GRoot* root = Host()->GetRuntime().UiRoot())
        ScreenInfo::SetContentScaleFactor(root->ContentScaleFactor());
    mainScript->GameMain({size.width, size.height, fit});
}

double SDKUtils::Now() const
{
    return Host() ? Host()->GetRuntime().Frame().time : 0.0;
}
