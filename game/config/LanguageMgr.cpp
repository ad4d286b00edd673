/*
 * Holds the language table and decides which language is in use. GetLanguage takes the name kept
 * in m_current, else the stored preference, else the device language, else English, and keeps the
 * outcome. SetLanguage updates both the kept and the stored name before it announces the change,
 * so a handler that calls GetLanguage already gets the new one.
 */
#include "game/config/LanguageMgr.h"

#include "engine/core/Log.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"

#include <cstdlib>

namespace {

// The position in this table is the index that IndexOf returns. LanguageIndex falls back to 0, so
// English must stay the first entry.
constexpr std::array<LanguageInfo, 13> kLanguages { {
    { "English", "en", "英语" },
    { "ChineseSimplified", "zh-CHS", "中国简体" },
    { "ChineseTraditional", "zh-TW", "中国繁体" },
    { "Russian", "ru", "俄罗斯" },
    { "French", "fr", "法国" },
    { "Spanish", "es", "西班牙" },
    { "Japanese", "ja", "日本" },
    { "Arabic", "ar", "阿拉伯" },
    { "Korean", "ko", "韩国" },
    { "Portuguese", "pt", "葡萄牙" },
    { "German", "de", "德国" },
    { "Indonesian", "id", "印度尼西亚" },
    { "Vietnamese", "vi", "越南" },
} };

// Folds A to Z only, whatever the C locale is set to, which is enough for locale codes.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

} // namespace

const std::array<LanguageInfo, 13>& LanguageMgr::Languages() { return kLanguages; }

int LanguageMgr::IndexOf(std::string_view name)
{
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string LanguageMgr::FromLocale(std::string_view locale)
{
    // "zh_TW.UTF-8@x" -> language "zh", region "tw".
    const std::string value = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string language = value.substr(0, value.find_first_of("_-"));
    // The + 1 skips the separator: "zh_tw" gives "tw", while a bare "ja" has no region.
    const std::string region = value.size() > language.size() ? value.substr(language.size() + 1) : "";
    // Chinese is settled before the table search, because its codes there, "zh-CHS" and "zh-TW",
    // never equal the bare "zh".
    if (language == "zh") {
        const bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageInfo& info : kLanguages) {
        if (info.code == language)
            return std::string(info.name);
    }
    if (language == "in") // the old code for Indonesian
        return "Indonesian";
    return {};
}

std::string LanguageMgr::DeviceLanguage()
{
    // The first variable that is set decides, as the C library does.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. A set one ends the search even when it names no
        // listed language: "C" gives an empty result, and the later variables are not asked.
        if (value && *value)
            return FromLocale(value);
    }
    return {};
}

std::string LanguageMgr::GetLanguage()
{
    LanguageMgr* self = Current();
    if (self && !self->m_current.empty())
        return self->m_current;
    std::string stored = PlayerPrefsMgr::GetString(StoreKey);
    if (!stored.empty() && IndexOf(stored) < 0) {
        // An unknown stored name would find no locale file and blank every text.
        engine::Log::Warning("unknown stored language ignored: " + stored);
        stored.clear();
    }
    if (stored.empty()) {
        const std::string device = DeviceLanguage();
        stored = device.empty() ? std::string(DefaultLanguage) : device;
    }
    // Kept for this object only and not written to the preferences, so a later run follows the
    // device language again until a choice is stored.
    if (self)
        self->m_current = stored;
    return stored;
}

void LanguageMgr::SetLanguage(std::string_view name)
{
    if (LanguageMgr* self = Current())
        self->m_current = std::string(name);
    PlayerPrefsMgr::SetString(StoreKey, name);
    MessageSender::Send<MessageId::LanguageChanged>();
}

int LanguageMgr::LanguageIndex()
{
    const int index = IndexOf(GetLanguage());
    return index < 0 ? 0 : index;
}
