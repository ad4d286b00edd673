#pragma once
// Clock: the game's one source of time. `RealClock` reads the machine;
// `SteppedClock` only moves when a test (or the headless driver) says so.

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the run started; never goes back.
    virtual double SecondsSinceStart() const = 0;
    // Seconds from 1970-01-01 00:00 to the current local date and time,
    // counting local time as if it were UTC (the calendar rules use local days).
    virtual double LocalEpochSeconds() const = 0;
    // Whether time moves only when told to (headless runs, tests): then work
    // in flight should land within a frame rather than after however many
    // frames the machine happened to run meanwhile.
    virtual bool Stepped() const { return false; }
};

class RealClock final : public Clock {
public:
    RealClock();
    double SecondsSinceStart() const override;
    double LocalEpochSeconds() const override;
    // The machine's local date and time now, in LocalEpochSeconds' terms.
    static double LocalNow();

private:
    std::int64_t m_startNs = 0;
};

class SteppedClock final : public Clock {
public:
    // Tests start at a fixed date; a headless run passes its own start.
    explicit SteppedClock(double localEpochSeconds = 1767225600.0) // 2026-01-01 00:00
        : m_localEpoch(localEpochSeconds) {}

    double SecondsSinceStart() const override { return m_sinceStart; }
    double LocalEpochSeconds() const override { return m_localEpoch; }
    bool Stepped() const override { return true; }

    // Moves both the run time and the wall clock forward.
    void Advance(double seconds)
    {
        m_sinceStart += seconds;
        m_localEpoch += seconds;
    }
    void AdvanceMs(double ms) { Advance(ms / 1000.0); }
    // Sets the wall clock alone (a device clock moved by the player).
    void SetLocalEpochSeconds(double seconds) { m_localEpoch = seconds; }

private:
    double m_sinceStart = 0.0;
    double m_localEpoch;
};

} // namespace engine
