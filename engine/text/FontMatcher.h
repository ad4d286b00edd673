#pragma once
// FontMatcher: fontconfig's configuration and the look-ups FontLibrary makes
// in it. It logs nothing and touches nothing but its own fontconfig objects,
// so it may be built and used on a worker thread (one thread at a time) and
// handed to the main thread afterwards.

#include "engine/text/FontLibrary.h"

#include <map>
#include <optional>
#include <string>

typedef struct _FcConfig FcConfig;
typedef struct _FcCharSet FcCharSet;

namespace engine {

class FontMatcher {
public:
    // Loads fontconfig's configuration and font list (the slow part, ~8 ms).
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // False when fontconfig could not load its configuration: then nothing matches.
    bool Loaded() const { return m_config != nullptr; }

    // The installed face of `family` (or, with `anyFamily`, whatever
    // fontconfig likes best for `fcLanguage`); nullopt when the family is not
    // installed. Remembers the face's character set for Has().
    std::optional<FontFace> MatchFamily(const std::string& family, bool bold, bool anyFamily,
                                        const std::string& fcLanguage);
    // Some installed face that has `code`; nullopt when none has.
    std::optional<FontFace> FaceWith(char32_t code, bool bold);
    // Whether `face` (one this matcher returned) has a glyph for `code`.
    bool Has(const FontFace& face, char32_t code) const;

private:
    FcConfig* m_config = nullptr;
    std::map<std::string, FcCharSet*> m_charsets; // by FontFace::Key()
};

} // namespace engine
