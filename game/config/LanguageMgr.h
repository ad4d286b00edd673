#pragma once
// LanguageMgr: the 13 interface languages and the current one. The choice is
// stored under "lge"; until the player picks one, the device language (from
// LC_ALL, LC_MESSAGES or LANG) decides, else English. The choice in use is
// kept by the run's LanguageMgr (ScopedCurrent, one in the run's GameConfig);
// without one it is read from the preferences at every call.

#include "engine/core/ScopedCurrent.h"

#include <array>
#include <string>
#include <string_view>

struct LanguageInfo {
    std::string_view name; // the engine's name of the system language
    std::string_view code; // the locale file "cfg/locales/<code>"
    std::string_view icon; // the picture item in the language list
};

class LanguageMgr : public engine::ScopedCurrent<LanguageMgr> {
public:
    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view StoreKey = "lge";

    // In the order of the language list shown to the player.
    static const std::array<LanguageInfo, 13>& Languages();
    // The index of a language name, or -1.
    static int IndexOf(std::string_view name);

    static std::string GetLanguage();
    // Stores the choice and announces it (message LanguageChanged).
    static void SetLanguage(std::string_view name);
    // The index of the current language (0, English, if it is unknown).
    static int LanguageIndex();

    // The language name for a locale value such as "ja_JP.UTF-8"; empty when
    // it names none of the 13.
    static std::string FromLocale(std::string_view locale);
    // The device language from the environment; empty when unknown.
    static std::string DeviceLanguage();

private:
    std::string m_current;
};
