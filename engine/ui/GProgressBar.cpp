/*
 * Keeps a value, a maximum and the value shown at the moment, and turns them into the bar's width
 * and the title's text. All changes end in Show, whether set at once or stepped by a tween.
 * BindParts has to run first, since until then there is no bar or title to update.
 */
#include "engine/ui/GProgressBar.h"

#include "engine/ui/GTextField.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds to a whole number, halves away from zero: 49.5 gives "50".
std::string Number(float value)
{
    return std::to_string(static_cast<long long>(std::lround(value)));
}

} // namespace

GProgressBar::GProgressBar() = default;

// A running value tween has this bar as its owner and ends with it.
GProgressBar::~GProgressBar() = default;

void GProgressBar::BindParts()
{
    GObject* bar = GetChild("bar");
    GObject* title = GetChild("title");
    m_bar = bar ? bar->WeakRef() : GObjectRef();
    m_title = title ? title->WeakRef() : GObjectRef();
    // Call this while the bar still has its full width, because Show resizes that same child right
    // after.
    m_barFullWidth = bar ? bar->Width() : 0.0f;
    Show(m_value);
}

void GProgressBar::SetMax(float max)
{
    m_max = max;
    // Uses the shown value, not the target, so a running tween doesn't jump ahead.
    Show(m_shown);
}

void GProgressBar::SetValue(float value)
{
    if (m_tween != 0) {
        Tweens().Kill(m_tween, false);
        m_tween = 0;
    }
    m_value = value;
    Show(value);
}

GTweener* GProgressBar::TweenValue(float value, float duration)
{
    if (m_tween != 0)
        Tweens().Kill(m_tween, false);
    m_value = value;
    // Starts from what is shown: a tween to 80 replaced when it has reached 30 goes on from 30,
    // while Value() already answers the new target.
    GTweener* tween = Tweens().Create(m_shown, value, duration)->SetOwner(this);
    tween->OnUpdate([this](GTweener& t) { Show(t.Value()); });
    tween->OnComplete([this] { m_tween = 0; });
    m_tween = tween->Id();
    return tween;
}

void GProgressBar::SetTitleType(ProgressTitle type)
{
    m_titleType = type;
    Show(m_shown);
}

void GProgressBar::Show(float value)
{
    m_shown = value;
    // Only the ratio is clamped. With 150 of 100 the bar is full and the percentage reads 100%,
    // but ValueAndMax reads 150/100. A maximum of 0 or less gives an empty bar.
    const float ratio = m_max > 0.0f ? std::clamp(value / m_max, 0.0f, 1.0f) : 0.0f;
    if (GObject* bar = m_bar.Get())
        bar->SetSize({ m_barFullWidth * ratio, bar->Height() });
    auto* title = dynamic_cast<GTextField*>(m_title.Get());
    if (!title)
        return;
    switch (m_titleType) {
    case ProgressTitle::Percent: title->SetText(Number(ratio * 100.0f) + "%"); break;
    case ProgressTitle::ValueAndMax: title->SetText(Number(value) + "/" + Number(m_max)); break;
    case ProgressTitle::Value: title->SetText(Number(value)); break;
    case ProgressTitle::Max: title->SetText(Number(m_max)); break;
    }
}

} // namespace engine
