#pragma once
// RequestTarget: the path and query of a request, split and unescaped:
// "/v1/leaderboards/main/scores?span=daily" -> segments {v1, leaderboards,
// main, scores}, query {span: daily}.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class RequestTarget {
public:
    // Nullopt when the text is not a target: no leading '/', a broken %
    // escape, longer than 2048 bytes.
    static std::optional<RequestTarget> Parse(std::string_view text);

    const std::vector<std::string>& Segments() const { return m_segments; }
    // The value of a query key, or `fallback` when the key is absent.
    std::string Query(const std::string& key, const std::string& fallback = "") const;
    bool HasQuery(const std::string& key) const { return m_query.count(key) != 0; }

private:
    std::vector<std::string> m_segments;
    std::map<std::string, std::string> m_query;
};

} // namespace services
