#pragma once
// UTF-8 to code points and back. Broken sequences become U+FFFD, so bad input
// shows a replacement character instead of vanishing or crashing.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text);
// Whether every byte belongs to a well-formed character (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);

} // namespace engine
