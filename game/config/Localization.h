#pragma once
// Localization: translates the game's Chinese source texts into the current
// language. The locale file "cfg/locales/<code>" of a language, and its parts
// "cfg/locales/<code>@<part>" (sorted by name; each feature may keep its texts
// in a part of its own), are read on the first translation after the language
// changed, and kept.
//
// Locale line: key = value. The key is the text before the first "=", trimmed;
// the value is the text between the first and the second "=", untrimmed.
// Lines without "=" are ignored; a key that occurs again keeps its first value.
//
// The static API acts on the run's Localization (ScopedCurrent, one in the
// run's GameConfig); without one nothing translates.

#include "engine/core/ScopedCurrent.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Localization : public engine::ScopedCurrent<Localization> {
public:
    // The translation of `key`, or none (and the line "没查到：" + key).
    static std::optional<std::string> Translate(std::string_view key);
    // The translation of `key` with "{0}", "{1}", ... replaced by `args`;
    // empty when there is no translation.
    static std::string TranslateFormat(std::string_view key, const std::vector<std::string>& args);
    // The locale file code of a language name ("English" -> "en"); empty for an unknown name.
    static std::string CodeOf(std::string_view languageName);

    // Fills `map` from a locale text (exposed for the locale checks).
    static void ParseInto(std::string_view text, std::map<std::string, std::string, std::less<>>& map);
    // "{0}"-style formatting.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

private:
    void EnsureLoaded();

    std::optional<std::string> m_loadedLanguage;
    std::map<std::string, std::string, std::less<>> m_translations;
};
