/*
 * Recognises and decodes marked texts. Decode strips the markers first, because their letters
 * belong to the Base64 alphabet and would otherwise be read as data.
 */
#include "game/config/EncodedText.h"

#include "engine/core/Base64.h"
#include "engine/text/Utf8.h"

namespace EncodedText {

bool IsEncoded(std::string_view text) { return text.find(Marker) != std::string_view::npos; }

std::string RemoveMarkers(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // Makes a single pass over the input: a marker that only forms when pieces are joined stays,
    // so "tratravunevune" gives "travune".
    for (size_t found = text.find(Marker); found != std::string_view::npos; found = text.find(Marker, start)) {
        out.append(text.substr(start, found - start));
        start = found + Marker.size();
    }
    out.append(text.substr(start));
    return out;
}

std::optional<std::string> Decode(std::string_view text)
{
    std::optional<std::string> bytes = engine::Base64::Decode(RemoveMarkers(text));
    if (!bytes || !engine::IsValidUtf8(*bytes))
        return std::nullopt;
    return bytes;
}

} // namespace EncodedText
