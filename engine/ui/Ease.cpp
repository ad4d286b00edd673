/*
 * Maps linear progress to eased progress and turns curve names from data into the enum. Evaluate
 * pins both ends, so a curve starts at exactly 0 and finishes at exactly 1 whatever the rounding
 * in its formula.
 */
#include "engine/ui/Ease.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
}

float Ease::Evaluate(EaseType type, float t)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (type) {
    case EaseType::Linear: return t;
    case EaseType::QuadIn: return t * t;
    case EaseType::QuadOut: return -t * (t - 2.0f);
    case EaseType::SineIn: return 1.0f - std::cos(t * kPi * 0.5f);
    case EaseType::SineOut: return std::sin(t * kPi * 0.5f);
    case EaseType::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.0f);
    // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. BackOut mirrors
    // it and reaches about 1.088 there.
    case EaseType::BackIn: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case EaseType::BackOut: {
        const float u = t - 1.0f;
        return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case EaseType::CubicOut: {
        // Shifting by one runs the cubic backwards from its end: t = 0.5 gives -0.125 + 1 = 0.875.
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

EaseType Ease::FromName(std::string_view name)
{
    struct Named { std::string_view name; EaseType type; };
    static constexpr Named kNames[] = {
        { "linear", EaseType::Linear },     { "quadIn", EaseType::QuadIn },   { "quadOut", EaseType::QuadOut },
        { "sineIn", EaseType::SineIn },     { "sineOut", EaseType::SineOut }, { "sineInOut", EaseType::SineInOut },
        { "backIn", EaseType::BackIn },     { "backOut", EaseType::BackOut }, { "cubicOut", EaseType::CubicOut },
    };
    // The match is exact, including case. An empty name gives Linear without a warning.
    for (const Named& named : kNames) {
        if (named.name == name)
            return named.type;
    }
    if (!name.empty())
        Log::Warning("unknown ease: " + std::string(name));
    return EaseType::Linear;
}

} // namespace engine
