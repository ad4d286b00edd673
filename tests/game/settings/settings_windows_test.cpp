// The settings module's messages and the pause window's ways out, on the
// window framework alone (the flows a player takes are in the end-to-end
// tests): each message's answer and effect, the feedback mail's text, and the
// pause's close action, fixed by the tap and reset at every showing.

#include "game/settings/PauseMgr.h"
#include "game/settings/PauseWnd.h"
#include "game/settings/SettingMgr.h"
#include "game/settings/SettingWnd.h"

#include "game/config/LanguageMgr.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/ui/support/GameUiRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingsWindows : public ::testing::Test {
protected:
    SettingsWindows()
    {
        settings.Init();
        pause.Init();
        run.StartLog();
        run.log->WatchAll<MessageId::ReviewRequest, MessageId::GameResume, MessageId::RestartLevel,
            MessageId::LeaveLevel>();
    }

    uirun::WindowRun run;
    SettingMgr settings;
    PauseMgr pause;
};

TEST_F(SettingsWindows, EveryMessageOfTheSettingsModuleAnswersOne)
{
    const struct {
        const char* name;
        IntResult* answer;
    } cases[] = {
        { "OpenSettingWnd", MessageSender::Send<MessageId::OpenSettingWnd>() },
        { "OpenLanguageWnd", MessageSender::Send<MessageId::OpenLanguageWnd>() },
        { "RequestReview", MessageSender::Send<MessageId::RequestReview>() },
        { "SendFeedback", MessageSender::Send<MessageId::SendFeedback>() },
        { "OpenPrivacyPolicy", MessageSender::Send<MessageId::OpenPrivacyPolicy>() },
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.answer, nullptr) << c.name;
        EXPECT_EQ(c.answer->Value, 1) << c.name;
    }
    EXPECT_EQ(run.log->Ints(MessageId::ReviewRequest), (std::vector<std::vector<int>> { { 0, 1 } }));
    // Made once, then reopened.
    SettingWnd* first = settings.Settings();
    ASSERT_TRUE(first && first->IsOpen());
    MessageSender::Send<MessageId::OpenSettingWnd>();
    EXPECT_EQ(settings.Settings(), first);
}

TEST_F(SettingsWindows, TheFeedbackMailKeepsTheLinesBelowItsRule)
{
    LanguageMgr::SetLanguage("English");
    EXPECT_EQ(SettingMgr::FeedbackBody(), "\n\n\n\n\n" + std::string(51, '-') +
                                              "\nPicture Puzzle\nPlease don't change the text below the line. Thank you!");
}

TEST_F(SettingsWindows, ThePauseResumesUnlessRestartOrHomeWasTappedAndForgetsItAtTheNextShow)
{
    MessageSender::Send<MessageId::OpenPauseWnd>(0);
    PauseWnd& window = *pause.Window();
    run.Run(600);
    run.Tap(*window.FindChild("_RestartBtn"));
    EXPECT_EQ(window.Action(), PauseWnd::CloseAction::Restart);
    run.Run(600);
    EXPECT_FALSE(window.IsOpen());
    // No interstitial module: the restart follows at once.
    EXPECT_EQ(run.log->Count(MessageId::RestartLevel), 1);
    EXPECT_EQ(run.log->Count(MessageId::GameResume), 0);

    MessageSender::Send<MessageId::OpenPauseWnd>(0);
    run.Run(600);
    EXPECT_EQ(window.Action(), PauseWnd::CloseAction::Continue);
    run.Tap(*window.FindChild("_CloseBtn"));
    run.Run(600);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(run.log->Count(MessageId::GameResume), 1);
    EXPECT_EQ(run.log->Count(MessageId::RestartLevel), 1);
    EXPECT_EQ(run.log->Count(MessageId::LeaveLevel), 0);
}

} // namespace
