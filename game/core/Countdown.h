#pragma once
// Countdown: writes the remaining time of a countdown into a text label,
// "{0}:{1}:{2}" (hours) or "{0}:{1}" (minutes and seconds), and rewrites the
// label only when the shown value moved by a second or more.
//
// The label is any text setter, so a UI text field plugs in as
//   countdown.Display([field](const std::string& text) { field->SetText(text); }, total, elapsed);

#include <cstdint>
#include <functional>
#include <string>

class Countdown {
public:
    using Label = std::function<void(const std::string&)>;

    explicit Countdown(bool withHours = false) : m_withHours(withHours) {}

    // Shows totalMs - elapsedMs and returns it, never below 0. A countdown that
    // has once been longer than an hour keeps showing hours.
    std::int64_t Display(const Label& label, std::int64_t totalMs, std::int64_t elapsedMs);

    // The text for `remainingMs` ("00:00" or "00:00:00" once it has run out).
    static std::string Format(std::int64_t remainingMs, bool withHours);

    std::int64_t LastShown() const { return m_lastShown; }
    bool WithHours() const { return m_withHours; }

private:
    std::int64_t m_lastShown = 0;
    bool m_withHours = false;
};
