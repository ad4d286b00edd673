/*
 * Loads the locale texts of the current language and looks up source texts in them. Translate
 * calls EnsureLoaded first, which compares the language from LanguageMgr with the one last loaded
 * and refills m_translations when they differ, so a language change needs no notice here.
 * TranslateFormat puts the arguments into what Translate found.
 */
#include "game/config/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/config/LanguageMgr.h"

namespace {

std::string_view Trim(std::string_view text)
{
    const char* spaces = " \t";
    const size_t first = text.find_first_not_of(spaces);
    // A text of nothing but spaces and tabs has no first character to keep and comes back empty.
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

} // namespace

void Localization::ParseInto(std::string_view text, std::map<std::string, std::string, std::less<>>& map)
{
    size_t start = 0;
    while (start < text.size()) {
        // Either character ends a line, so "\r\n" yields an extra empty line, which has no "=" and
        // is dropped below.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;

        const size_t firstEq = line.find('=');
        if (firstEq == std::string_view::npos)
            continue;
        // Example: " a = b=c" gives the key "a" and the value " b"; the rest after the second "="
        // is left out.
        const size_t secondEq = line.find('=', firstEq + 1);
        const std::string_view key = Trim(line.substr(0, firstEq));
        const std::string_view value = secondEq == std::string_view::npos
            ? line.substr(firstEq + 1)
            : line.substr(firstEq + 1, secondEq - firstEq - 1);
        map.emplace(std::string(key), std::string(value)); // an existing key keeps its value
    }
}

std::string Localization::CodeOf(std::string_view languageName)
{
    const int index = LanguageMgr::IndexOf(languageName);
    return index < 0 ? std::string() : std::string(LanguageMgr::Languages()[index].code);
}

void Localization::EnsureLoaded()
{
    const std::string language = LanguageMgr::GetLanguage();
    if (m_loadedLanguage && *m_loadedLanguage == language)
        return;
    // Recorded before the early return and the reads, so a language without files is not tried
    // again at every lookup.
    m_loadedLanguage = language;
    // ParseInto never overwrites a key, so texts of the previous language left in the map would
    // win over the new ones.
    m_translations.clear();
    engine::Runtime* run = engine::Runtime::Current();
    const std::string code = CodeOf(language);
    if (!run || code.empty())
        return;
    // The main file first, then its parts ("cfg/locales/en@settings"): a key
    // keeps the first value it was given.
    const std::string path = "cfg/locales/" + code;
    std::vector<std::string> files { path };
    for (std::string& part : run->GetResources().FindParts(path, ""))
        files.push_back(std::move(part));
    for (const std::string& file : files) {
        if (std::optional<std::string> text = run->GetResources().LoadText(file))
            ParseInto(*text, m_translations);
    }
}

std::optional<std::string> Localization::Translate(std::string_view key)
{
    if (Localization* self = Current()) {
        self->EnsureLoaded();
        // The map's std::less<> lets find compare the string_view directly, without building a
        // std::string.
        auto it = self->m_translations.find(key);
        if (it != self->m_translations.end())
            return it->second;
    }
    engine::Log::Warning("没查到：" + std::string(key));
    return std::nullopt;
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i + 1);
            // Accepts one to three characters between the braces: "{}" fails, "{999}" has close -
            // i = 4 and passes. The limit also keeps index small enough not to overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                int index = 0;
                for (char c : digits) {
                    numeric = numeric && c >= '0' && c <= '9';
                    index = index * 10 + (c - '0');
                }
                // A placeholder with no matching argument stays as written: "{2}" with two
                // arguments is copied through character by character.
                if (numeric && index < static_cast<int>(args.size())) {
                    out += args[index];
                    // The loop's ++i then steps past the closing brace. Inserted arguments are not
                    // scanned again, so braces inside them stay text.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string Localization::TranslateFormat(std::string_view key, const std::vector<std::string>& args)
{
    std::optional<std::string> pattern = Translate(key);
    return pattern ? Format(*pattern, args) : std::string();
}
