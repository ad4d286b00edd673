#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "game/config/LanguageMgr.h"
#include "game/config/Localization.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/config/ConfigTestRun.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
public:
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang)
    {
        Save("LC_ALL", lcAll);
        Save("LC_MESSAGES", lcMessages);
        Save("LANG", lang);
    }
    ~LocaleEnv()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void Save(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

struct LocalizationRun : ConfigTestRun {
    LocalizationRun()
    {
        host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        resources.SetText("cfg/locales/en", "开始 =Start\n确定=OK\n");
        resources.SetText("cfg/locales/ja", "开始=スタート\r\n");
        resources.SetText("cfg/locales/fr", "开始=Commencer\n");
    }
    engine::HostObject host { "main", runtime };
    MessageDispatcher dispatcher;
};

} // namespace

TEST(LanguageMgrTest, DeviceLanguageDecidesUntilThePlayerPicks)
{
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        { nullptr, "ja_JP.UTF-8", "Japanese" },
        { "zh_TW.UTF-8", "en_US.UTF-8", "ChineseTraditional" },
        { nullptr, "zh_CN.UTF-8", "ChineseSimplified" },
        { nullptr, "pt_BR", "Portuguese" },
        { nullptr, "nl_NL.UTF-8", "English" }, // not one of the 13
        { nullptr, "C", "English" },
        { nullptr, nullptr, "English" },
    };
    for (const Case& c : cases) {
        LocaleEnv env(c.lcAll, nullptr, c.lang);
        LocalizationRun run;
        EXPECT_EQ(LanguageMgr::GetLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(LanguageMgrTest, GuessIsNotStoredAndTextsComeFromThatLanguage)
{
    LocaleEnv env(nullptr, nullptr, "ja_JP.UTF-8");
    LocalizationRun run;
    EXPECT_EQ(Localization::Translate("开始"), "スタート");
    run.host.Quit(); // flushes pending preferences
    EXPECT_FALSE(run.store.HasKey("lge"));
}

TEST(LanguageMgrTest, UnknownStoredLanguageFallsBackAndIsLogged)
{
    LocaleEnv env(nullptr, nullptr, "fr_FR.UTF-8");
    LocalizationRun run;
    run.store.SetString("lge", "Klingon");
    engine::LogCapture log;
    EXPECT_EQ(LanguageMgr::GetLanguage(), "French");
    EXPECT_TRUE(log.Contains("Klingon"));
    EXPECT_EQ(Localization::Translate("开始"), "Commencer");
}

TEST(LanguageMgrTest, SetLanguageStoresAnnouncesAndReloads)
{
    LocaleEnv env(nullptr, nullptr, "en_US.UTF-8");
    LocalizationRun run;
    // The language in use when each LanguageChanged arrives.
    std::vector<std::string> seenLanguage;
    MessageRecorder watcher;
    watcher.Watch<MessageId::LanguageChanged>([&](SignalMessage&) {
        seenLanguage.push_back(LanguageMgr::GetLanguage());
        return IntResult::True();
    });
    EXPECT_EQ(Localization::Translate("开始"), "Start");

    LanguageMgr::SetLanguage("French");
    ASSERT_EQ(seenLanguage.size(), 1u);
    EXPECT_EQ(seenLanguage[0], "French");
    EXPECT_EQ(LanguageMgr::LanguageIndex(), 4);
    const int frLoadsBefore = run.resources.LoadCount("cfg/locales/fr");
    EXPECT_EQ(Localization::Translate("开始"), "Commencer");
    EXPECT_EQ(Localization::Translate("开始"), "Commencer");
    EXPECT_EQ(run.resources.LoadCount("cfg/locales/fr"), frLoadsBefore + 1);
    run.host.Quit();
    EXPECT_EQ(run.store.GetString("lge"), "French");
}

TEST(LocalizationTest, LocaleLineRules)
{
    std::map<std::string, std::string, std::less<>> map;
    Localization::ParseInto(" 好的 =OK\na=b=c\nno equals here\n\r\nx= spaced \na=again", map);
    EXPECT_EQ(map["好的"], "OK");
    EXPECT_EQ(map["a"], "b");        // the rest after a second "=" is lost; the first value stays
    EXPECT_EQ(map["x"], " spaced "); // values are not trimmed
    EXPECT_EQ(map.size(), 3u);
}

TEST(LocalizationTest, MissingKeyOrFileIsLoggedAndAnswersNone)
{
    LocaleEnv env(nullptr, nullptr, "ko_KR.UTF-8"); // no "ko" file in this run
    LocalizationRun run;
    engine::LogCapture log;
    EXPECT_EQ(Localization::Translate("开始"), std::nullopt);
    EXPECT_TRUE(log.Contains("没查到：开始"));
}

TEST(LocalizationTest, FormatFillsNumberedPlaceholders)
{
    EXPECT_EQ(Localization::Format("{0} / {1} {0}", { "3", "9" }), "3 / 9 3");
    EXPECT_EQ(Localization::Format("{2} {x} {", { "a" }), "{2} {x} {");
}

TEST(LocalizationTest, PartsOfALocaleFileAddTheirKeysAndTheMainFileWins)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path()
                                     / ("locale_parts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "cfg/locales");
    auto write = [&](const char* name, const char* text) { std::ofstream(root / "cfg/locales" / name) << text; };
    write("en", "开始=Start\n");
    write("en@b", "设置=Settings\n开始=Begin\n");
    write("en@a", "语言=Language\n设置=Options\n");
    write("fr@a", "语言=Langue\n");
    {
        LocalizationRun run;
        run.resources.AddRoot(root.string());
        run.store.SetString("lge", "English");
        EXPECT_EQ(Localization::Translate("开始"), "Start") << "the main file first";
        EXPECT_EQ(Localization::Translate("语言"), "Language");
        EXPECT_EQ(Localization::Translate("设置"), "Options") << "parts in the order of their names";
    }
    std::filesystem::remove_all(root);
}
