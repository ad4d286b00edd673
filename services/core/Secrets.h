#pragma once
// Secrets: random tokens and ids from the kernel's cryptographic source, and
// the SHA-256 under which a token is stored (the token itself never is).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class Secrets {
public:
    // `bytes` random bytes as lowercase hex; nullopt (with a log line) when the
    // kernel gives none.
    static std::optional<std::string> RandomHex(std::size_t bytes);
    // SHA-256 of the text, lowercase hex (64 characters).
    static std::string Sha256Hex(std::string_view text);
};

} // namespace services
