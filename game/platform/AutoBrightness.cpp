/*
 * Update adds up idle time, dims once it passes the threshold, and then lets input undo that. The
 * steps run in this order, so input in the very frame that dims lifts the dimming again at once.
 * Input is found by comparing the root's running count with the one seen last, which is why
 * InputArrived runs on each update.
 */
#include "game/platform/AutoBrightness.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"

namespace {

void SetBrightness(float value)
{
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->SetApplicationBrightnessTo(value);
}

void SetFrameRate(int framesPerSecond)
{
    if (engine::Runtime* run = engine::Runtime::Current())
        run->SetTargetFrameRate(framesPerSecond);
}

} // namespace

void AutoBrightness::Update(float deltaSeconds)
{
    m_idleSeconds += deltaSeconds;
    if (m_idleSeconds > ThresholdSeconds && !m_dimmed)
        Dim();
    if (!InputArrived())
        return;
    SetFrameRate(engine::Runtime::DisplayRate);
    if (m_dimmed) {
        m_dimmed = false;
        SetBrightness(SystemBrightness);
    }
    m_idleSeconds = 0.0f;
}

void AutoBrightness::Dim()
{
    m_idleSeconds = 0.0f;
    m_dimmed = true;
    SetBrightness(DimmedBrightness);
    SetFrameRate(0);
    MessageSender::TrackEvent(EventName, EventValue);
    MessageSender::Send<MessageId::ShowWelcomeBack>();
}

bool AutoBrightness::InputArrived()
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return false;
    const std::uint64_t count = root->InputCount();
    // A finger held still adds nothing to the count, so a touch that is down counts as input too.
    const bool arrived = count != m_inputSeen || root->Touches().IsDown();
    m_inputSeen = count;
    return arrived;
}
