#include "game/platform/SDKUtils.h"

#include "engine/core/HostObject.h"
#include "engine/core/Runtime.h"
#include "game/platform/DesktopUtils.h"

#include <memory>

void SDKUtils::Start()
{
    m_createdAt = Now();
    if (!Host())
        return;
    m_bridge = Host()->AddComponent(std::make_unique<DesktopUtils>(std::move(m_screenSize)));
    m_bridge->Init();
    m_bridge->Fit();
}

void SDKUtils::Update(float)
{
    // No native side answers Fit here, so the delayed fallback is the report.
    if (m_bridge && !m_bridge->isInitScreen() && Now() - m_createdAt >= ScreenReportDelaySeconds)
        m_bridge->InitScreen(0);
}

void SDKUtils::InitScreen(int fit)
{
    if (m_bridge)
        m_bridge->InitScreen(fit);
}

double SDKUtils::Now() const
{
    return Host() ? Host()->GetRuntime().Frame().time : 0.0;
}
