#pragma once
// UrlNormalizer: brings a network address to its absolute, escaped form
// ("http://host/a b" becomes "http://host/a%20b"). Local addresses (a
// "file://" address or an absolute path) are kept as written.

#include <optional>
#include <string>

namespace engine {

class UrlNormalizer {
public:
    // Nothing when the text cannot be read as an address.
    static std::optional<std::string> Normalize(const std::string& address);
};

} // namespace engine
