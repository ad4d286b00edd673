#pragma once
// Base64: the standard alphabet with "=" padding. Decoding is strict — any
// character outside the alphabet, bad padding or a length that is not a
// multiple of four fails — except that ASCII white space is skipped, so
// encoded files may be wrapped or end with a line feed.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The decoded bytes, or std::nullopt when `text` is not valid Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace engine
