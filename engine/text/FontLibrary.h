#pragma once
// FontLibrary: which installed fonts draw each of the game's languages, found
// with fontconfig. Every language gets a primary font and a fallback chain:
// no one font holds every character a text may carry (the Arabic font has no
// em dash, the CJK font's Latin is plain), so the text renderer tries the
// chain in order for each character, and asks fontconfig for any font that
// has a character when the whole chain lacks it. The shared fallbacks of a
// chain are looked up only when a text first needs one of them.
//
// Given a worker pool, fontconfig's configuration loads on a worker, with the
// start of the chains of the language the game will draw first; every call
// that needs fontconfig waits for that load (and logs what it found) first.

#include "engine/core/TaskPool.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One font file (and face index inside a collection).
struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
    bool syntheticBold = false; // bold asked for but the file is regular: embolden it

    std::string Key() const { return file + "#" + std::to_string(index) + (syntheticBold ? "+b" : ""); }
};

// The fonts a language asks for, in order, and its fontconfig language tag.
struct LanguageFonts {
    std::string code;                  // the game's locale code ("en", "zh-CHS", "ar", ...)
    std::string fcLanguage;            // fontconfig's tag ("en", "zh-cn", "ar", ...)
    std::vector<std::string> families; // primary first
    bool rightToLeft = false;
};

class FontMatcher;

class FontLibrary {
public:
    // With `workers`, fontconfig loads on one of them, and the chains of
    // `firstLanguage` (regular and bold) are looked up there too; without,
    // it loads here and now. Either way the fonts found are the same.
    explicit FontLibrary(TaskPool* workers = nullptr, std::string_view firstLanguage = "en");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The families for a language given by the game's language name
    // ("ChineseSimplified") or locale code ("zh-CHS"); unknown ones get English's.
    static LanguageFonts FontsForLanguage(std::string_view language);

    // The installed faces for `language`, primary first; never empty while
    // fontconfig knows any font at all.
    const std::vector<FontFace>& Faces(std::string_view language, bool bold = false);
    // The start of that chain without the shared fallbacks looked up yet (the
    // whole chain once Faces() has been asked): most texts need no more than
    // their language's own font, and each fallback costs a fontconfig match.
    const std::vector<FontFace>& FirstFaces(std::string_view language, bool bold = false);
    // A face that has `code`, for characters the chain lacks; nullopt when no
    // installed font has it.
    std::optional<FontFace> FaceWith(char32_t code, bool bold = false);
    // Whether `face` has a glyph for `code` (fontconfig's character set).
    bool Has(const FontFace& face, char32_t code);

    // Whether every visible character of `utf8` can be drawn for `language`
    // (through the chain or any other installed font).
    bool Covers(std::string_view language, std::string_view utf8);

private:
    struct Chain {
        std::vector<FontFace> faces;
        bool complete = false; // the shared fallbacks are in `faces` too
    };
    // The start of a chain, and the warning to log when the language's own
    // fonts are not installed.
    struct ChainStart {
        std::vector<FontFace> faces;
        std::string warning;
    };
    // What loading hands to the main thread. The load task shares it, so the
    // library may go while the task still runs.
    struct Loading {
        std::unique_ptr<FontMatcher> matcher;
        std::map<std::string, ChainStart> chains; // by ChainKey
    };

    static void Load(Loading& loading, const std::string& firstLanguage);
    static std::string ChainKey(const LanguageFonts& fonts, bool bold);
    static ChainStart FirstOfChain(FontMatcher& matcher, const LanguageFonts& fonts, bool bold);
    static void AddFace(std::vector<FontFace>& chain, std::optional<FontFace> face);

    // The configuration, once loaded (waits for the load task the first time).
    FontMatcher& Matcher();
    void Adopt(Loading& loading);
    Chain& ChainFor(const LanguageFonts& fonts, bool bold);
    void AddChain(const std::string& key, ChainStart start);
    void CompleteChain(Chain& chain, const LanguageFonts& fonts, bool bold);

    std::shared_ptr<Loading> m_loading; // until Matcher() takes its result
    TaskHandle m_loadTask;
    std::unique_ptr<FontMatcher> m_matcher;
    std::map<std::string, Chain, std::less<>> m_chains;
    std::map<std::pair<char32_t, bool>, std::optional<FontFace>> m_fallbacks;
};

} // namespace engine
