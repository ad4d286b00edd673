/*
 * Turns a remaining time into label text. Display() decides when the text must change and keeps
 * the value of the last change; Format() does the arithmetic in whole seconds, rounding down, and
 * keeps no state.
 */
#include "game/core/Countdown.h"

namespace {

constexpr std::int64_t HourMs = 3600000;
constexpr std::int64_t MinuteMs = 60000;
constexpr std::int64_t SecondMs = 1000;

std::string TwoDigits(std::int64_t value)
{
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

} // namespace

std::int64_t Countdown::Display(const Label& label, std::int64_t totalMs, std::int64_t elapsedMs)
{
    // The comparison is strict: a total of exactly 3600000 ms still shows as "60:00".
    if (!m_withHours)
        m_withHours = totalMs > HourMs;
    const std::int64_t remaining = totalMs - elapsedMs;
    // The distance counts in both directions, so a countdown that is extended also rewrites the
    // label.
    const std::int64_t moved = m_lastShown > remaining ? m_lastShown - remaining : remaining - m_lastShown;
    if (moved >= SecondMs) {
        m_lastShown = remaining;
        if (label)
            label(Format(remaining, m_withHours));
    }
    return remaining < 0 ? 0 : remaining;
}

std::string Countdown::Format(std::int64_t remainingMs, bool withHours)
{
    if (remainingMs <= 0)
        return withHours ? "00:00:00" : "00:00";
    // For example, 3725000 ms gives "01:02:05" with hours and "62:05" without.
    const std::string seconds = TwoDigits(remainingMs / SecondMs % 60);
    if (withHours) {
        // Under ten hours the hours get a leading zero; more hours show as they are.
        const std::int64_t hours = remainingMs / HourMs;
        const std::string hoursText = (remainingMs <= 10 * HourMs - 1 ? "0" : "") + std::to_string(hours);
        return hoursText + ":" + TwoDigits(remainingMs / MinuteMs % 60) + ":" + seconds;
    }
    // Whole minutes, not limited to 59.
    const std::int64_t minutes = remainingMs / MinuteMs;
    const std::string minutesText = (remainingMs <= 10 * MinuteMs - 1 ? "0" : "") + std::to_string(minutes);
    return minutesText + ":" + seconds;
}
