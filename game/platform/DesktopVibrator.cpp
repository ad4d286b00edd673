#include "game/platform/DesktopVibrator.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The offset the shake has given the content so far; each frame moves the
// children by the change only, so tweens moving them meanwhile keep working.
struct ShakeState {
    float applied = 0.0f;
};

void MoveContent(engine::GRoot& root, float dx)
{
    for (const auto& child : root.Children())
        child->SetX(child->X() + dx);
}

} // namespace

void DesktopVibrator::SetVibrator(std::int64_t milliseconds, int amplitude)
{
    // The window backend starts SDL's video; a headless run never does.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::Log::Info("vibrate " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
        return;
    }
    engine::Runtime* run = engine::Runtime::Current();
    if (engine::GRoot* root = run ? run->UiRoot() : nullptr)
        Shake(*root, milliseconds, amplitude);
}

float DesktopVibrator::ShakeSeconds(std::int64_t milliseconds)
{
    return std::clamp(static_cast<float>(milliseconds) / 1000.0f, MinShakeSeconds, MaxShakeSeconds);
}

float DesktopVibrator::ShakeOffset(int amplitude)
{
    return MaxOffset * std::clamp(amplitude, 1, 255) / 255.0f;
}

void DesktopVibrator::Shake(engine::GRoot& root, std::int64_t milliseconds, int amplitude)
{
    const float seconds = ShakeSeconds(milliseconds);
    const float offset = std::max(1.0f, ShakeOffset(amplitude));
    auto state = std::make_shared<ShakeState>();
    engine::GRoot* target = &root;
    engine::GTween::To(0.0f, 1.0f, seconds)
        ->SetOwner(&root)
        ->OnUpdate([target, state, offset](engine::GTweener& tween) {
            // Three swings that die away.
            const float t = tween.Value();
            const float x = offset * (1.0f - t) * std::sin(t * 6.2831853f * 3.0f);
            MoveContent(*target, x - state->applied);
            state->applied = x;
            target->MarkDirty();
        })
        ->OnComplete([target, state] {
            MoveContent(*target, -state->applied);
            state->applied = 0.0f;
        });
}
