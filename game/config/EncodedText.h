#pragma once
// EncodedText: the shipped texts (tables, level lists) may come in an encoded
// form: the marker word "travune" anywhere in the text, removed everywhere,
// leaves Base64 of UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace EncodedText {

constexpr std::string_view Marker = "travune";

// True when the text is in the encoded form.
bool IsEncoded(std::string_view text);
// The text with every marker removed.
std::string RemoveMarkers(std::string_view text);
// The decoded text, or std::nullopt when it is not Base64 of valid UTF-8.
std::optional<std::string> Decode(std::string_view text);

} // namespace EncodedText
