#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/CharTraits.h"
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace engine {

struct FontLibrary::Config {
    FcConfig* config = nullptr;
    std::map<std::string, FcCharSet*> charsets; // by FontFace::Key()

    ~Config()
    {
        for (auto& [key, charset] : charsets)
            FcCharSetDestroy(charset);
        if (config)
            FcConfigDestroy(config);
    }
};

namespace {

// Fonts every language may fall back on, after its own.
const std::vector<std::string> kCommonFallbacks = {
    "Noto Sans", "DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Sans Arabic",
    "Noto Sans Symbols", "Noto Sans Symbols2",
};

std::vector<std::string> CjkFamilies(const char* notoRegion)
{
    return { std::string("Noto Sans CJK ") + notoRegion, "WenQuanYi Micro Hei", "Droid Sans Fallback" };
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool HasFamily(FcPattern* pattern, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    }
    return false;
}

bool Invisible(char32_t code) { return code < 0x20 || ClingsToPrevious(code) || code == 0xFEFF; }

} // namespace

FontLibrary::FontLibrary() : m_config(std::make_unique<Config>())
{
    m_config->config = FcInitLoadConfigAndFonts();
    if (!m_config->config)
        Log::Error("font: fontconfig could not load its configuration");
}

FontLibrary::~FontLibrary() = default;

LanguageFonts FontLibrary::FontsForLanguage(std::string_view language)
{
    struct Entry {
        const char* name;
        const char* code;
        const char* fcLanguage;
    };
    static const Entry kLanguages[] = {
        { "English", "en", "en" },        { "ChineseSimplified", "zh-CHS", "zh-cn" },
        { "ChineseTraditional", "zh-TW", "zh-tw" }, { "Russian", "ru", "ru" },
        { "French", "fr", "fr" },         { "Spanish", "es", "es" },
        { "Japanese", "ja", "ja" },       { "Arabic", "ar", "ar" },
        { "Korean", "ko", "ko" },         { "Portuguese", "pt", "pt" },
        { "German", "de", "de" },         { "Indonesian", "id", "id" },
        { "Vietnamese", "vi", "vi" },
    };
    std::string wanted = Lowercase(language);
    const Entry* found = &kLanguages[0];
    for (const Entry& entry : kLanguages) {
        if (wanted == Lowercase(entry.name) || wanted == Lowercase(entry.code) || wanted == entry.fcLanguage)
            found = &entry;
    }
    // A few other spellings of the Chinese codes.
    if (wanted == "zh" || wanted == "zh-hans" || wanted == "zh_cn")
        found = &kLanguages[1];
    if (wanted == "zh-hant" || wanted == "zh-hk" || wanted == "zh_tw")
        found = &kLanguages[2];

    LanguageFonts fonts { found->code, found->fcLanguage, {}, false };
    std::string code = found->code;
    if (code == "zh-CHS")
        fonts.families = CjkFamilies("SC");
    else if (code == "zh-TW")
        fonts.families = CjkFamilies("TC");
    else if (code == "ja")
        fonts.families = CjkFamilies("JP");
    else if (code == "ko")
        fonts.families = CjkFamilies("KR");
    else if (code == "ar") {
        // fontconfig's own choice for Arabic is DejaVu Sans; Noto shapes it far better.
        fonts.families = { "Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic" };
        fonts.rightToLeft = true;
    } else
        fonts.families = { "Noto Sans", "DejaVu Sans" }; // Latin with Vietnamese marks, and Cyrillic
    return fonts;
}

const std::vector<FontFace>& FontLibrary::Faces(std::string_view language, bool bold)
{
    LanguageFonts fonts = FontsForLanguage(language);
    Chain& chain = ChainFor(fonts, bold);
    if (!chain.complete)
        CompleteChain(chain, fonts, bold);
    return chain.faces;
}

const std::vector<FontFace>& FontLibrary::FirstFaces(std::string_view language, bool bold)
{
    return ChainFor(FontsForLanguage(language), bold).faces;
}

FontLibrary::Chain& FontLibrary::ChainFor(const LanguageFonts& fonts, bool bold)
{
    std::string key = fonts.code + (bold ? "/bold" : "");
    auto it = m_chains.find(key);
    if (it == m_chains.end())
        it = m_chains.emplace(key, Chain { FirstOfChain(fonts, bold), false }).first;
    return it->second;
}

void FontLibrary::AddFace(std::vector<FontFace>& chain, std::optional<FontFace> face)
{
    if (!face)
        return;
    bool known = std::any_of(chain.begin(), chain.end(), [&](const FontFace& f) { return f.Key() == face->Key(); });
    if (!known)
        chain.push_back(*face);
}

// The language's own font: the first of its families that is installed.
std::vector<FontFace> FontLibrary::FirstOfChain(const LanguageFonts& fonts, bool bold)
{
    std::vector<FontFace> chain;
    for (const std::string& family : fonts.families) {
        AddFace(chain, MatchFamily(family, bold, false, fonts.fcLanguage));
        if (!chain.empty())
            return chain;
    }
    AddFace(chain, MatchFamily("", bold, true, fonts.fcLanguage));
    Log::Warning("font: none of the fonts for " + fonts.code + " is installed; using "
                 + (chain.empty() ? std::string("nothing") : chain.front().family));
    return chain;
}

void FontLibrary::CompleteChain(Chain& chain, const LanguageFonts& fonts, bool bold)
{
    for (const std::string& family : kCommonFallbacks)
        AddFace(chain.faces, MatchFamily(family, bold, false, fonts.fcLanguage));
    if (chain.faces.empty())
        AddFace(chain.faces, MatchFamily("sans-serif", bold, true, "en"));
    chain.complete = true;
}

// The installed face of `family` (or, with `anyFamily`, whatever fontconfig
// likes best for the language); nullopt when the family is not installed.
std::optional<FontFace> FontLibrary::MatchFamily(const std::string& family, bool bold, bool anyFamily,
                                                 const std::string& fcLanguage)
{
    if (!m_config->config)
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (anyFamily)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLanguage.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(m_config->config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(m_config->config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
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
        face->syntheticBold = bold && (weight < FC_WEIGHT_DEMIBOLD || embolden);
        FcCharSet* charset = nullptr;
        if (!m_config->charsets.count(face->Key()) && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
            m_config->charsets[face->Key()] = FcCharSetCopy(charset);
    }
    FcPatternDestroy(match);
    return face;
}

std::optional<FontFace> FontLibrary::FaceWith(char32_t code, bool bold)
{
    auto key = std::make_pair(code, bold);
    auto it = m_fallbacks.find(key);
    if (it != m_fallbacks.end())
        return it->second;
    std::optional<FontFace> found;
    if (m_config->config) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, code);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(m_config->config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* candidates = FcFontSort(m_config->config, pattern, FcTrue, nullptr, &result);
        for (int i = 0; candidates && i < candidates->nfont && !found; ++i) {
            FcCharSet* charset = nullptr;
            FcChar8* family = nullptr;
            if (FcPatternGetCharSet(candidates->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch
                || !FcCharSetHasChar(charset, code)
                || FcPatternGetString(candidates->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
                continue;
            std::optional<FontFace> face = MatchFamily(reinterpret_cast<const char*>(family), bold, false, "en");
            if (face && Has(*face, code))
                found = face;
        }
        if (candidates)
            FcFontSetDestroy(candidates);
        FcPatternDestroy(pattern);
        FcCharSetDestroy(wanted);
    }
    m_fallbacks[key] = found;
    return found;
}

bool FontLibrary::Has(const FontFace& face, char32_t code)
{
    auto it = m_config->charsets.find(face.Key());
    return it != m_config->charsets.end() && FcCharSetHasChar(it->second, code);
}

bool FontLibrary::Covers(std::string_view language, std::string_view utf8)
{
    const std::vector<FontFace>& chain = Faces(language);
    for (char32_t code : DecodeUtf8(utf8)) {
        if (Invisible(code) || IsSpace(code))
            continue;
        bool inChain = std::any_of(chain.begin(), chain.end(), [&](const FontFace& f) { return Has(f, code); });
        if (!inChain && !FaceWith(code))
            return false;
    }
    return true;
}

} // namespace engine
