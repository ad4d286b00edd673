#pragma once
// Easing curves of tweens and transitions.

#include <string_view>

namespace engine {

enum class EaseType { Linear, QuadIn, QuadOut, SineIn, SineOut, SineInOut, BackIn, BackOut, CubicOut };

class Ease {
public:
    // The eased progress for `t` in 0..1 (back curves overshoot past 0 or 1).
    static float Evaluate(EaseType type, float t);
    // "linear", "quadOut", "sineInOut", "backOut" ...; Linear (and a log line) for an unknown name.
    static EaseType FromName(std::string_view name);
};

} // namespace engine
