#include "game/platform/SDKUtils.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/MainScript.h"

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
    MainScript* mainScript = Host() ? Host()->GetComponent<MainScript>() : nullptr;
    if (!mainScript) {
        engine::Log::Error("SDKUtils: no MainScript on the host object, the screen is not reported");
        return;
    }
    mainScript->GameMain({size.width, size.height, fit});
}

double SDKUtils::Now() const
{
    return Host() ? Host()->GetRuntime().Frame().time : 0.0;
}
