/*
 * Cuts a request target at the first '?', splits the path on '/' and the query on '&', and
 * unescapes each piece only after the split. That order keeps an escaped separator inside its
 * piece: "a%2Fb" is one segment, "a/b". One broken escape refuses the whole target.
 */
#include "services/core/RequestTarget.h"

#include "engine/core/Hex.h"

namespace services {

namespace {

constexpr std::size_t MaxTargetLength = 2048;

// Undoes %XX escapes (and '+' for a space in the query); nullopt for a broken escape.
std::optional<std::string> Unescape(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" passes with size 3, while "%4" is
            // refused before a read past the end.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = engine::HexDigitValue(text[i + 1]);
            const int low = engine::HexDigitValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (plusIsSpace && text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Calls `each` with every piece of `text` between separators.
template <class Each>
bool ForEachPiece(std::string_view text, char separator, Each each)
{
    std::size_t start = 0;
    // Running once more when start equals the size keeps a last empty piece: "a/" gives "a" and
    // "", and an empty text gives one empty piece.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (!each(text.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::optional<RequestTarget> RequestTarget::Parse(std::string_view text)
{
    if (text.empty() || text[0] != '/' || text.size() > MaxTargetLength)
        return std::nullopt;
    const std::size_t mark = text.find('?');
    // The leading '/' is skipped, so the length is mark - 1: in "/v1/health?x=1" mark is 10 and
    // the path is the 9 characters "v1/health".
    const std::string_view path = text.substr(1, mark == std::string_view::npos ? std::string_view::npos : mark - 1);
    RequestTarget target;
    const bool pathRead = ForEachPiece(path, '/', [&](std::string_view piece) {
        std::optional<std::string> segment = Unescape(piece, false);
        if (segment)
            target.m_segments.push_back(std::move(*segment));
        return segment.has_value();
    });
    if (!pathRead)
        return std::nullopt;
    // "/v1/health/" reads as "/v1/health".
    if (!target.m_segments.empty() && target.m_segments.back().empty())
        target.m_segments.pop_back();
    if (mark == std::string_view::npos)
        return target;
    const bool queryRead = ForEachPiece(text.substr(mark + 1), '&', [&](std::string_view pair) {
        if (pair.empty())
            return true;
        // Only the first '=' splits, so "a=b=c" has the value "b=c"; a key without '=' gets an
        // empty value.
        const std::size_t equals = pair.find('=');
        std::optional<std::string> key = Unescape(pair.substr(0, equals), true);
        std::optional<std::string> value =
            Unescape(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
        if (!key || !value)
            return false;
        // A repeated key keeps its last value.
        target.m_query[*key] = std::move(*value);
        return true;
    });
    if (!queryRead)
        return std::nullopt;
    return target;
}

std::string RequestTarget::Query(const std::string& key, const std::string& fallback) const
{
    const auto found = m_query.find(key);
    return found == m_query.end() ? fallback : found->second;
}

} // namespace services
