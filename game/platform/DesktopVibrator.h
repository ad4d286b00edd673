#pragma once
// DesktopVibrator: the desktop side of the bridge's SetVibrator. A desktop has
// no vibrator, so in a window the UI root's content gives a short shake
// instead; without a window (headless) the request is logged as
// "vibrate <ms> <amplitude>". Tests call Shake directly.

#include "engine/ui/Forward.h"

#include <cstdint>

class DesktopVibrator {
public:
    // Longest and shortest shake, whatever the request (a 15 ms buzz would
    // be shorter than one frame).
    static constexpr float MinShakeSeconds = 0.08f;
    static constexpr float MaxShakeSeconds = 0.4f;
    // Offset of the strongest shake (amplitude 255), in design units.
    static constexpr float MaxOffset = 6.0f;

    static void SetVibrator(std::int64_t milliseconds, int amplitude);

    // Shakes every child of `root` side to side, fading out, for about
    // `milliseconds`; the children end where their own movement put them.
    static void Shake(engine::GRoot& root, std::int64_t milliseconds, int amplitude);
    static float ShakeSeconds(std::int64_t milliseconds);
    static float ShakeOffset(int amplitude);
};
