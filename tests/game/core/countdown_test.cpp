/*
 * Turns a total and an elapsed time in milliseconds into countdown text, and checks when that text
 * is written. Display returns the remaining time, never below zero, and calls the label setter
 * only when the value has moved at least a second from the one last shown. The object remembers
 * that value and whether hours are in use, so the order of calls matters.
 */
#include "game/core/Countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects what Display wrote.
struct FakeLabel {
    // The returned function keeps a pointer to this object, so the label must outlive it.
    Countdown::Label Setter()
    {
        return [this](const std::string& text) { texts.push_back(text); };
    }
    std::vector<std::string> texts;
};

TEST(CountdownTest, FirstDisplayOfANewCountdown)
{
    struct Case {
        std::int64_t totalMs;
        std::int64_t elapsedMs;
        const char* text; // nullptr: the label is left alone
        std::int64_t returned;
    };
    // The total, not the remainder, decides on hours: 3600001 - 1 is exactly an hour but shows
    // 01:00:00. A new countdown compares with zero: 999 and 1000 - 1999 = -999 are under a second
    // away, so nothing is written, while 10000 - 15000 = -5000 writes 00:00 and returns 0. Seconds
    // are rounded down, so 599999 gives 09:59.
    const Case cases[] = {
        {3661000, 0, "01:01:01", 3661000},
        {59000, 0, "00:59", 59000},
        {600000, 0, "10:00", 600000},
        {599999, 0, "09:59", 599999},
        {3600000, 0, "60:00", 3600000}, // exactly an hour is not "more than an hour"
        {3600001, 1, "01:00:00", 3600000},
        {35999999, 0, "09:59:59", 35999999},
        {36000000, 0, "10:00:00", 36000000},
        {125000000, 0, "34:43:20", 125000000},
        {10000, 15000, "00:00", 0},
        {7200000, 7205000, "00:00:00", 0},
        {999, 0, nullptr, 999},
        {1000, 1999, nullptr, 0},
        {1000, 0, "00:01", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalMs) + " - " + std::to_string(c.elapsedMs));
        Countdown countdown;
        FakeLabel label;
        EXPECT_EQ(countdown.Display(label.Setter(), c.totalMs, c.elapsedMs), c.returned);
        if (c.text)
            EXPECT_EQ(label.texts, std::vector<std::string>{c.text});
        else
            EXPECT_TRUE(label.texts.empty());
    }
}

TEST(CountdownTest, OnceItShowedHoursItKeepsShowingThem)
{
    Countdown countdown;
    FakeLabel label;
    // Two hours switches the hours on, and the shorter totals that follow do not switch them off.
    countdown.Display(label.Setter(), 7200000, 0);
    countdown.Display(label.Setter(), 1800000, 0);
    countdown.Display(label.Setter(), 59000, 0);
    countdown.Display(label.Setter(), 0, 0);
    EXPECT_EQ(label.texts, (std::vector<std::string>{"02:00:00", "00:30:00", "00:00:59", "00:00:00"}));
    EXPECT_TRUE(countdown.WithHours());

    Countdown fromTheStart(true);
    FakeLabel other;
    fromTheStart.Display(other.Setter(), 59000, 0);
    EXPECT_EQ(other.texts, std::vector<std::string>{"00:00:59"});
}

TEST(CountdownTest, RewritesOnlyWhenTheValueMovedAWholeSecond)
{
    Countdown countdown;
    FakeLabel label;
    // The remainders run 60000, 59500, 59001, 59000 and so on. Only 59000 and 58000 are a full
    // second below the value last written.
    for (const std::int64_t elapsed : {0, 500, 999, 1000, 1500, 1999, 2000, 2500})
        countdown.Display(label.Setter(), 60000, elapsed);
    EXPECT_EQ(label.texts, (std::vector<std::string>{"01:00", "00:59", "00:58"}));
    // The final 57500 was not shown, so the stored value stays at 58000. Storing every value would
    // keep the difference under a second and delay later updates.
    EXPECT_EQ(countdown.LastShown(), 58000);
    // A jump back up (a new countdown value) is written too.
    countdown.Display(label.Setter(), 60000, 0);
    EXPECT_EQ(label.texts.back(), "01:00");
}

TEST(CountdownTest, WorksWithoutALabel)
{
    Countdown countdown;
    EXPECT_EQ(countdown.Display(nullptr, 5000, 0), 5000);
    // The value counts as shown even though there was no setter to call.
    EXPECT_EQ(countdown.LastShown(), 5000);
}

} // namespace
