#pragma once
// GProgressBar: a component whose child "bar" is as wide as value / max of
// its full width, with an optional text "title" showing the value.

#include "engine/ui/GComponent.h"

#include <cstdint>

namespace engine {

class GTextField;
class GTweener;

enum class ProgressTitle { Percent, ValueAndMax, Value, Max };

class GProgressBar : public GComponent {
public:
    GProgressBar();
    ~GProgressBar() override;

    // Finds "bar" (its current width is the full width) and "title".
    void BindParts();

    float Max() const { return m_max; }
    void SetMax(float max);
    // The value asked for last (a tween shows it gradually).
    float Value() const { return m_value; }
    // Sets the value at once, stopping a running value tween.
    void SetValue(float value);
    // Moves the shown value to `value` over `duration` seconds.
    GTweener* TweenValue(float value, float duration);
    // The value the bar shows now.
    float ShownValue() const { return m_shown; }
    void SetTitleType(ProgressTitle type);

private:
    void Show(float value);

    GObjectRef m_bar;
    GObjectRef m_title;
    float m_barFullWidth = 0.0f;
    float m_max = 100.0f;
    float m_value = 0.0f;
    float m_shown = 0.0f;
    ProgressTitle m_titleType = ProgressTitle::Percent;
    std::uint64_t m_tween = 0;
};

} // namespace engine
