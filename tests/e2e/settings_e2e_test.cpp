// The settings as a player meets them, through the test driver: the language
// switched live with the settings window open (its texts and its language
// picture follow, and so does home under it), the sound, music and vibration
// switches shared with the pause window, and the privacy page and the
// feedback mail going out through the system's address opener.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/TestDriver.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "game/config/GameSettings.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class SettingsE2E : public ::testing::Test {
protected:
    SettingsE2E()
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("_OpenMaxLvKey", 2);
        game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store });
    }

    bool Up(const char* window, double seconds = 3.0)
    {
        return game->RunUntil([&] { return game->TopWindow() == window && game->Interactive(); }, seconds);
    }
    void OpenSettings()
    {
        ASSERT_TRUE(Up("MainWnd", 10.0)) << game->TopWindow();
        ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
        ASSERT_TRUE(Up("SettingWnd"));
    }
    std::string LanguagePicture() const
    {
        auto* button = dynamic_cast<engine::GButton*>(game->Find("SettingWnd/_LgeBtn"));
        return button ? button->Icon() : std::string();
    }
    bool Selected(const char* path) const
    {
        auto* button = dynamic_cast<engine::GButton*>(game->Find(path));
        return button && button->Selected();
    }

    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

TEST_F(SettingsE2E, ALanguageChosenChangesTheOpenWindowsAtOnceAndIsKept)
{
    OpenSettings();
    EXPECT_EQ(game->TextOf("SettingWnd/title"), "Settings");
    EXPECT_EQ(LanguagePicture(), "ui://PT/英语");
    ASSERT_TRUE(game->Tap("SettingWnd/_LgeBtn"));
    ASSERT_TRUE(Up("LanguageWnd"));
    const struct {
        const char* name;
        const char* title;    // of the settings window
        const char* language; // its button's caption
        const char* picture;
        const char* home;     // home's title, under both windows
    } cases[] = {
        { "Arabic", "الإعدادات", "اللغة", "ui://PT/阿拉伯", "أحجية الصور" },
        { "ChineseSimplified", "设置!", "语言", "ui://PT/中国简体", "图片拼图" },
        { "German", "Einstellungen", "Sprache", "ui://PT/德国", "Bilderpuzzle" },
    };
    auto* list = dynamic_cast<engine::GList*>(game->Find("LanguageWnd/_List"));
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        const int index = LanguageMgr::IndexOf(c.name);
        engine::GObject* entry = list->GetItemObject(index);
        ASSERT_NE(entry, nullptr) << c.name;
        game->TapAt(TestDriver::CentreOf(*entry));
        EXPECT_EQ(LanguageMgr::GetLanguage(), c.name);
        EXPECT_TRUE(dynamic_cast<engine::GButton*>(list->GetItemObject(index))->Selected()) << c.name;
        EXPECT_EQ(game->TextOf("SettingWnd/title"), c.title);
        EXPECT_EQ(game->TextOf("SettingWnd/_LgeBtn"), c.language);
        EXPECT_EQ(LanguagePicture(), c.picture);
        EXPECT_EQ(game->TextOf("MainWnd/logo"), c.home);
        EXPECT_EQ(game->TopWindow(), "LanguageWnd") << "nothing closed";
    }
    game->Step(60);
    EXPECT_EQ(store.GetString("lge"), "German");
    EXPECT_EQ(game->MissingGlyphTexts(), 0);
}

// Music switched off in the pause window shows off in the settings window,
// and the other way round; the setting is the sound module's.
TEST_F(SettingsE2E, TheSwitchesAreSharedByThePauseAndTheSettingsWindows)
{
    OpenSettings();
    EXPECT_TRUE(Selected("SettingWnd/_MusicBtn"));
    EXPECT_TRUE(Selected("SettingWnd/_SoundBtn"));
    EXPECT_TRUE(Selected("SettingWnd/_VibBtn"));
    ASSERT_TRUE(game->Tap("SettingWnd/_VibBtn"));
    EXPECT_FALSE(Selected("SettingWnd/_VibBtn"));
    ASSERT_TRUE(game->Tap("SettingWnd/_CloseBtn"));
    ASSERT_TRUE(Up("MainWnd"));

    ASSERT_TRUE(game->Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(Up("DiffLevelWnd"));
    ASSERT_TRUE(game->Tap("DiffLevelWnd/_Item1"));
    PlayBoard board(*game);
    ASSERT_TRUE(board.WaitUntilAtRest());
    ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
    ASSERT_TRUE(Up("PauseWnd"));
    EXPECT_FALSE(Selected("PauseWnd/_VibBtn")) << "as set in the settings";
    ASSERT_TRUE(game->Tap("PauseWnd/_MusicBtn"));
    ASSERT_TRUE(game->Tap("PauseWnd/_HomeBtn"));
    ASSERT_TRUE(Up("MainWnd"));
    game->Step(60);
    EXPECT_EQ(store.GetInt("_BgSoundValue"), 0);
    EXPECT_EQ(store.GetInt("OpenVibrator"), 0);

    ASSERT_TRUE(game->Tap("MainWnd/_SetBtn"));
    ASSERT_TRUE(Up("SettingWnd"));
    EXPECT_FALSE(Selected("SettingWnd/_MusicBtn"));
    EXPECT_TRUE(Selected("SettingWnd/_SoundBtn"));
}

TEST_F(SettingsE2E, ThePrivacyPageAndTheFeedbackMailLeaveThroughTheAddressOpener)
{
    OpenSettings();
    ASSERT_TRUE(game->Tap("SettingWnd/_PrivacyBtn"));
    ASSERT_EQ(game->System().OpenedAddresses().size(), 1u);
    EXPECT_EQ(game->System().OpenedAddresses()[0], GameSettings::Text("/privacyUrl"));

    MessageSender::Send<MessageId::SendFeedback>();
    ASSERT_EQ(game->System().OpenedAddresses().size(), 2u);
    const std::string mail = game->System().OpenedAddresses()[1];
    EXPECT_EQ(mail.rfind("mailto:feedback%40picturepuzzle.example.org?subject=Feedback&body=", 0), 0u) << mail;
    EXPECT_NE(mail.find("%0A%0A%0A%0A%0A" + std::string(51, '-') + "%0A"), std::string::npos) << mail;
    EXPECT_NE(mail.find("Picture%20Puzzle"), std::string::npos) << mail;

    // The exit button asks whether to leave.
    ASSERT_TRUE(game->Tap("SettingWnd/_ExitBtn"));
    ASSERT_TRUE(Up("ExitWindow"));
}

} // namespace
