/*
 * Writes a page token as four fields with dots between them and reads it back strictly. The text
 * comes back from outside, so Parse checks length, field count, numbers and span before it fills a
 * token, and answers nullopt if one of them does not fit.
 */
#include "services/core/PageToken.h"

#include <charconv>
#include <vector>

namespace services {

namespace {

constexpr std::size_t MaxTokenLength = 64;
// Far past any board and any date, and far from overflowing when rows are added.
constexpr std::int64_t MaxNumber = 1'000'000'000'000;

std::optional<std::int64_t> ReadNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and accepts a minus sign, so "31x" is
    // caught by the end check and "-5" by the range check.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > MaxNumber)
        return std::nullopt;
    return value;
}

} // namespace

std::string PageToken::ToText() const
{
    return std::to_string(static_cast<int>(span)) + "." + std::to_string(period) + "." +
           (direction == PageDirection::Next ? "n" : "p") + "." + std::to_string(rank);
}

std::optional<PageToken> PageToken::Parse(std::string_view text)
{
    if (text.size() > MaxTokenLength)
        return std::nullopt;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    // The text after the last dot is a part too, so "1.20454.n.31" gives four.
    parts.push_back(text.substr(start));
    if (parts.size() != 4 || (parts[2] != "n" && parts[2] != "p"))
        return std::nullopt;
    const std::optional<TimeSpan> span = ParseTimeSpan(parts[0]);
    const std::optional<std::int64_t> period = ReadNumber(parts[1]);
    const std::optional<std::int64_t> rank = ReadNumber(parts[3]);
    if (!span || parts[0].size() != 1 || !period || !rank || *rank < 1)
        return std::nullopt;
    // All-time has a single collection, period 0.
    if (*span == TimeSpan::AllTime && *period != 0)
        return std::nullopt;
    PageToken token;
    token.span = *span;
    token.period = *period;
    token.direction = parts[2] == "n" ? PageDirection::Next : PageDirection::Previous;
    token.rank = *rank;
    return token;
}

} // namespace services
