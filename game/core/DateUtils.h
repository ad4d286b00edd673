#pragma once
// DateUtils: the calendar of the run's local clock. Local time is counted as
// if it were UTC, so day boundaries fall at local midnight.

class DateUtils {
public:
    // Day of the year of the current local date, 1 to 366.
    static int DayOfYear();
    // Day of the year of a local epoch time (seconds since 1970-01-01 00:00 local).
    static int DayOfYear(double localEpochSeconds);
    // Seconds from 1970-01-01 00:00 to the current local date and time; 0 without a run.
    static double EpochSeconds();
    // The year of the current local date.
    static int Year();
    // Days from day of the year `from` to the later day `to`, across at most
    // one New Year (31 December -> 1 January is 1): a day of the year alone
    // cannot tell more.
    static int DaysBetween(int from, int to);
    // Milliseconds from now to the next local midnight.
    static double MsToMidnight();
};
