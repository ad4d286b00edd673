#pragma once
// LocalDateTime: a local date and time written "YYYY-MM-DDTHH:MM:SS", as the
// command line's --start-time and the tests give it, in the clock's terms:
// seconds from 1970-01-01 00:00 counting local time as if it were UTC.

#include <optional>
#include <string_view>

class LocalDateTime {
public:
    // Nothing for any other form, or for a date or time that does not exist.
    static std::optional<double> Parse(std::string_view text);
};
