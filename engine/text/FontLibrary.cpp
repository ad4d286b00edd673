/*
 * Chooses which fonts a language's text is drawn with, as a chain of faces tried in order. A
 * language name becomes a list of families, the first one installed starts the chain, and the
 * common fallbacks are added only when Faces asks for the whole of it. With a worker pool, the
 * matcher and the first language's chains are prepared in the background, and the first call that
 * needs the matcher waits for them and takes them over. Chains and fallback lookups are then kept
 * and filled on demand without a lock, so calls must not overlap.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/CharTraits.h"
#include "engine/text/FontMatcher.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Fonts every language may fall back on, after its own.
const std::vector<std::string> kCommonFallbacks = {
    "Noto Sans", "DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Sans Arabic",
    "Noto Sans Symbols", "Noto Sans Symbols2",
};

// The three names are tried in order, so the regional Noto font wins; the other two are the same
// for every region.
std::vector<std::string> CjkFamilies(const char* notoRegion)
{
    return { std::string("Noto Sans CJK ") + notoRegion, "WenQuanYi Micro Hei", "Droid Sans Fallback" };
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    // tolower is undefined for negative values, so the lambda takes each byte as unsigned char.
    // Language names and codes here are plain ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Characters that need no glyph of their own, so a font without them still covers the text.
bool Invisible(char32_t code) { return code < 0x20 || ClingsToPrevious(code) || code == 0xFEFF; }

} // namespace

FontLibrary::FontLibrary(TaskPool* workers, std::string_view firstLanguage)
{
    auto loading = std::make_shared<Loading>();
    if (!workers) {
        // The empty language makes Load stop after creating the matcher.
        Load(*loading, ""); // as ever: each chain is looked up when first asked for
        Adopt(*loading);
        return;
    }
    // The task holds the state it fills, so the library may go before it ends.
    m_loadTask = workers->Submit([loading, language = std::string(firstLanguage)] { Load(*loading, language); });
    // A non-null m_loading means the result has not been taken over yet; Matcher() tests for that.
    m_loading = std::move(loading);
}

FontLibrary::~FontLibrary() = default;

// Runs on a worker when there is a pool: fontconfig only, no logging.
void FontLibrary::Load(Loading& loading, const std::string& firstLanguage)
{
    loading.matcher = std::make_unique<FontMatcher>();
    // Returning early still leaves a matcher behind, so Adopt can ask it whether it loaded and log
    // the error.
    if (firstLanguage.empty() || !loading.matcher->Loaded())
        return;
    LanguageFonts fonts = FontsForLanguage(firstLanguage);
    // Both weights are looked up, so the first bold text does not have to wait for a search
    // either.
    for (bool bold : { false, true })
        loading.chains[ChainKey(fonts, bold)] = FirstOfChain(*loading.matcher, fonts, bold);
}

FontMatcher& FontLibrary::Matcher()
{
    // The task must be finished before its state is touched. The reset makes this happen once;
    // later calls go straight to the matcher.
    if (m_loading) {
        m_loadTask.Wait();
        Adopt(*m_loading);
        m_loading.reset();
    }
    return *m_matcher;
}

// After Load has run: in place, or by the task Matcher() waited for (a wait
// runs a task no worker has started yet).
void FontLibrary::Adopt(Loading& loading)
{
    m_matcher = std::move(loading.matcher);
    // Logged here and not in Load, which may be running on a worker.
    if (!m_matcher->Loaded())
        Log::Error("font: fontconfig could not load its configuration");
    // Warnings found by the worker are logged by AddChain at this point.
    for (auto& [key, start] : loading.chains)
        AddChain(key, std::move(start));
}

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
    // A name that matches nothing keeps this first entry, so unknown languages are treated as
    // English.
    const Entry* found = &kLanguages[0];
    for (const Entry& entry : kLanguages) {
        // Names and codes match in any case: "JA", "ja" and "Japanese" all find the same entry.
        if (wanted == Lowercase(entry.name) || wanted == Lowercase(entry.code) || wanted == entry.fcLanguage)
            found = &entry;
    }
    // A few other spellings of the Chinese codes.
    if (wanted == "zh" || wanted == "zh-hans" || wanted == "zh_cn")
        found = &kLanguages[1];
    if (wanted == "zh-hant" || wanted == "zh-hk" || wanted == "zh_tw")
        found = &kLanguages[2];

    // The code comes from the table, not from the caller, so every spelling of a language leads to
    // the same chain key.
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
    // Completing works on the stored chain itself, so a list returned earlier by FirstFaces for
    // this language and weight grows too. Pointers to its elements may not survive that, though
    // the reference to the list does.
    Chain& chain = ChainFor(fonts, bold);
    if (!chain.complete)
        CompleteChain(chain, fonts, bold);
    return chain.faces;
}

const std::vector<FontFace>& FontLibrary::FirstFaces(std::string_view language, bool bold)
{
    // Leaves the chain as it is, which spares the search for the common fallbacks when the
    // language's own font is enough.
    return ChainFor(FontsForLanguage(language), bold).faces;
}

// Regular Japanese gives "ja" and bold "ja/bold", so each weight has a chain of its own.
std::string FontLibrary::ChainKey(const LanguageFonts& fonts, bool bold) { return fonts.code + (bold ? "/bold" : ""); }

FontLibrary::Chain& FontLibrary::ChainFor(const LanguageFonts& fonts, bool bold)
{
    // This has to come before the lookup: taking over the background result may add the very chain
    // wanted, and it would otherwise be searched for twice.
    FontMatcher& matcher = Matcher(); // adopts the chains loaded beside it
    std::string key = ChainKey(fonts, bold);
    auto it = m_chains.find(key);
    if (it == m_chains.end()) {
        AddChain(key, FirstOfChain(matcher, fonts, bold));
        it = m_chains.find(key);
    }
    return it->second;
}

void FontLibrary::AddChain(const std::string& key, ChainStart start)
{
    if (!start.warning.empty())
        Log::Warning(start.warning);
    // Marked incomplete, as only the start is known; Faces adds the rest when it is first asked.
    m_chains.emplace(key, Chain { std::move(start.faces), false });
}

void FontLibrary::AddFace(std::vector<FontFace>& chain, std::optional<FontFace> face)
{
    if (!face)
        return;
    // Families overlap: "Noto Sans" is both the first choice for Latin languages and a common
    // fallback. Comparing keys keeps it once, at its earlier place.
    bool known = std::any_of(chain.begin(), chain.end(), [&](const FontFace& f) { return f.Key() == face->Key(); });
    if (!known)
        chain.push_back(*face);
}

// The language's own font: the first of its families that is installed.
FontLibrary::ChainStart FontLibrary::FirstOfChain(FontMatcher& matcher, const LanguageFonts& fonts, bool bold)
{
    ChainStart start;
    for (const std::string& family : fonts.families) {
        AddFace(start.faces, matcher.MatchFamily(family, bold, false, fonts.fcLanguage));
        // One face is enough to start with; later families are not asked for once one is found.
        if (!start.faces.empty())
            return start;
    }
    // None of the families gave a face, so the search is repeated with no family name, only the
    // language. The warning is handed back as text because this may run on a worker, which does
    // not log.
    AddFace(start.faces, matcher.MatchFamily("", bold, true, fonts.fcLanguage));
    start.warning = "font: none of the fonts for " + fonts.code + " is installed; using "
        + (start.faces.empty() ? std::string("nothing") : start.faces.front().family);
    return start;
}

void FontLibrary::CompleteChain(Chain& chain, const LanguageFonts& fonts, bool bold)
{
    FontMatcher& matcher = Matcher();
    // Unlike the search for the first face, this one does not stop at a hit: each fallback found
    // is added behind the language's own font.
    for (const std::string& family : kCommonFallbacks)
        AddFace(chain.faces, matcher.MatchFamily(family, bold, false, fonts.fcLanguage));
    if (chain.faces.empty())
        AddFace(chain.faces, matcher.MatchFamily("sans-serif", bold, true, "en"));
    // Set even when nothing was found, so the search is not repeated on every call.
    chain.complete = true;
}

std::optional<FontFace> FontLibrary::FaceWith(char32_t code, bool bold)
{
    auto key = std::make_pair(code, bold);
    auto it = m_fallbacks.find(key);
    // A miss is remembered as well: the stored optional is then empty, and the slow search is not
    // run again for that character and weight.
    if (it != m_fallbacks.end())
        return it->second;
    return m_fallbacks[key] = Matcher().FaceWith(code, bold);
}

bool FontLibrary::Has(const FontFace& face, char32_t code) { return Matcher().Has(face, code); }

bool FontLibrary::Covers(std::string_view language, std::string_view utf8)
{
    // The reference holds through the loop, since neither Has nor FaceWith changes a chain.
    const std::vector<FontFace>& chain = Faces(language);
    for (char32_t code : DecodeUtf8(utf8)) {
        // Nothing is drawn for these, so a text of spaces alone, or an empty one, counts as
        // covered.
        if (Invisible(code) || IsSpace(code))
            continue;
        bool inChain = std::any_of(chain.begin(), chain.end(), [&](const FontFace& f) { return Has(f, code); });
        // The wider search runs only for characters the chain lacks. One that no font has settles
        // the answer for the whole text.
        if (!inChain && !FaceWith(code))
            return false;
    }
    return true;
}

} // namespace engine
