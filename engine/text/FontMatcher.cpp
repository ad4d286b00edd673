/*
 * Finds installed font faces through one fontconfig configuration. MatchFamily asks for the
 * closest face, turns down a substitute for a named family, and stores the character set of the
 * face it returns. Has() reads only those stored sets, so a face has to come from MatchFamily
 * first. FaceWith searches the installed fonts by character and passes each likely family back
 * through MatchFamily, so its results work with Has() too.
 */
#include "engine/text/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace engine {

namespace {

// A font can carry several family names, so they are compared in turn, ignoring case, until the
// index runs past the last one.
bool HasFamily(FcPattern* pattern, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    }
    return false;
}

} // namespace

FontMatcher::FontMatcher() : m_config(FcInitLoadConfigAndFonts()) {}

FontMatcher::~FontMatcher()
{
    for (auto& [key, charset] : m_charsets)
        FcCharSetDestroy(charset);
    if (m_config)
        FcConfigDestroy(m_config);
}

std::optional<FontFace> FontMatcher::MatchFamily(const std::string& family, bool bold, bool anyFamily,
                                                 const std::string& fcLanguage)
{
    if (!m_config)
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (anyFamily)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLanguage.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been applied to the pattern.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(m_config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    // FcFontMatch returns the nearest font even when the family is not installed, so the name is
    // checked unless anyFamily accepts a substitute.
    if ((anyFamily || HasFamily(match, family)) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.emplace();
        face->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            face->family = reinterpret_cast<const char*>(name);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // fontconfig marks a regular face it would embolden as bold; either way the file itself is regular.
        FcBool embolden = FcFalse;
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        // A regular file (weight 80) is below demibold (180), so a bold request emboldens it; a
        // real bold file (200) is left as it is.
        face->syntheticBold = bold && (weight < FC_WEIGHT_DEMIBOLD || embolden);
        FcCharSet* charset = nullptr;
        // The set belongs to `match`, destroyed below, so a reference of our own is kept. The
        // count check stops a repeated match from overwriting, and so leaking, the stored one.
        if (!m_charsets.count(face->Key()) && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
            m_charsets[face->Key()] = FcCharSetCopy(charset);
    }
    FcPatternDestroy(match);
    return face;
}

std::optional<FontFace> FontMatcher::FaceWith(char32_t code, bool bold)
{
    if (!m_config)
        return std::nullopt;
    std::optional<FontFace> found;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, code);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The sort orders fonts by closeness without filtering them, so a candidate may still lack the
    // character.
    FcFontSet* candidates = FcFontSort(m_config, pattern, FcTrue, nullptr, &result);
    for (int i = 0; candidates && i < candidates->nfont && !found; ++i) {
        FcCharSet* charset = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetCharSet(candidates->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch
            || !FcCharSetHasChar(charset, code)
            || FcPatternGetString(candidates->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        // The family's best match can be another file than the candidate, so the character is
        // checked again on the face found.
        std::optional<FontFace> face = MatchFamily(reinterpret_cast<const char*>(family), bold, false, "en");
        if (face && Has(*face, code))
            found = face;
    }
    if (candidates)
        FcFontSetDestroy(candidates);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return found;
}

bool FontMatcher::Has(const FontFace& face, char32_t code) const
{
    auto it = m_charsets.find(face.Key());
    return it != m_charsets.end() && FcCharSetHasChar(it->second, code);
}

} // namespace engine
