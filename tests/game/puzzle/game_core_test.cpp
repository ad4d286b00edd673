// The play module's messages: the play status with pause and resume, the
// restart, leaving a level and coming back, and the handlers that act on the
// play window only while it is there.

#include "support/PlayRun.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GProgressBar.h"
#include "game/core/MessageResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using playrun::PlayRun;

TEST(GameCore, PauseActsOnlyWhilePlayingAndResumeOnlyWhilePaused)
{
    PlayRun run;
    PuzzleGame& game = *run.game;
    // No level has been started, so the pause must neither change the status nor open its window.
    MessageSender::Send<MessageId::GamePause>();
    EXPECT_EQ(game.Status(), GameCoreStatus::NONE);
    EXPECT_EQ(run.log->Count(MessageId::OpenPauseWnd), 0);

    ASSERT_TRUE(run.Start(0));
    EXPECT_EQ(game.Status(), GameCoreStatus::PLAYER);
    MessageSender::Send<MessageId::GameResume>();
    EXPECT_EQ(game.Status(), GameCoreStatus::PLAYER);

    // The result may be null when nobody answers, hence the check before it is read.
    IMessageResult* answer = MessageSender::Send<MessageId::GamePause>();
    EXPECT_TRUE(answer && answer->AsBool());
    EXPECT_EQ(game.Status(), GameCoreStatus::STOP);
    // The game is already stopped, so this second pause must not open another window; the count
    // stays at 1.
    MessageSender::Send<MessageId::GamePause>();
    ASSERT_EQ(run.log->Count(MessageId::OpenPauseWnd), 1);
    EXPECT_EQ(run.log->Of(MessageId::OpenPauseWnd)[0].ints, std::vector<int>{ 0 });

    MessageSender::Send<MessageId::GameResume>();
    EXPECT_EQ(game.Status(), GameCoreStatus::PLAYER);

    MessageSender::Send<MessageId::LeaveLevel>();
    EXPECT_EQ(game.Status(), GameCoreStatus::OVER);
    // After leaving, the status is OVER rather than PLAYER, so the pause is ignored just as it was
    // before the first start.
    MessageSender::Send<MessageId::GamePause>();
    EXPECT_EQ(run.log->Count(MessageId::OpenPauseWnd), 1);
}

TEST(GameCore, ALevelStartPlaysBothStartSounds)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    std::vector<std::string> sounds;
    // The log is not cleared after the start, because the sounds are sent during it.
    for (const auto& seen : run.log->Of(MessageId::PlaySound))
        sounds.push_back(seen.text);
    // Looks for the names among what was played; their order and other sounds do not matter here.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "PT-开始"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "通用-开始"), sounds.end());
}

TEST(GameCore, RestartDealsAgainWithoutPopInAndCountsAPlay)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    // Solved except for pieces 0 and 2, so six of eight are home. A count of 0 after the restart
    // then proves a new deal. The pause before the restart shows that it also brings the status
    // back to playing.
    run.ArrangeSolvedBut({ { 0, 2 } });
    MessageSender::Send<MessageId::GamePause>();
    run.log->Clear();

    MessageSender::Send<MessageId::RestartLevel>();
    EXPECT_EQ(run.game->Status(), GameCoreStatus::PLAYER);
    EXPECT_EQ(run.Layout().HomeCount(), 0) << "pieces that were home are dealt again";
    // Read straight after the message with no frame in between, when an entry animation would
    // still be at its starting scale.
    for (int i = 0; i < run.Layout().Count(); ++i)
        EXPECT_EQ(run.PieceAt(i).View()->Scale().x, 1.0f) << "no pop-in on a restart";
    EXPECT_EQ(run.log->Count(MessageId::TaskProgress), 1);
    EXPECT_EQ(run.log->Count(MessageId::BoardChanged), 1);
}

TEST(GameCore, LeavingClosesThePlayWindowAndTheNextStartMakesANewOne)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    GameWnd* first = run.Window();
    run.log->Watch<MessageId::LeaveLevel>([](SignalMessage&) -> IntResult* { return nullptr; });
    run.log->Clear();

    MessageSender::Send<MessageId::LeaveLevel>();
    // The module lets go of the window at once, while the window itself may take a while to close.
    // That is why the window manager is asked after another second.
    EXPECT_EQ(run.game->PlayWindow(), nullptr);
    EXPECT_EQ(run.log->Count(MessageId::OpenMainWnd), 1);
    run.Run(1000);
    EXPECT_FALSE(WindowMgr::Current()->Contains(*first));

    ASSERT_TRUE(run.Start(1));
    EXPECT_NE(run.Window(), nullptr);
    EXPECT_TRUE(run.Window()->IsOpen());
    EXPECT_EQ(run.Layout().Count(), 4) << "level 1 is Pieces_6_A at normal difficulty";
}

TEST(GameCore, HandlersForThePlayWindowDoNothingWithoutOne)
{
    PlayRun run;
    // No level was started, so these handlers meet a missing window and have to return without
    // touching one.
    MessageSender::Send<MessageId::RestartLevel>();
    MessageSender::Send<MessageId::ThemeChanged>();
    MessageSender::Send<MessageId::BoardChanged>();
    MessageSender::Send<MessageId::GuideStep>();
    MessageSender::Send<MessageId::GuideUpdate>();
    MessageSender::Send<MessageId::TipsChanged>();
    MessageSender::Send<MessageId::PieceMerged>();
    EXPECT_EQ(run.game->PlayWindow(), nullptr);
    // One is the message sent above; a handler passing it on would make it 2.
    EXPECT_EQ(run.log->Count(MessageId::GuideStep), 1) << "only what was sent";

    // Leaving is the exception: without a window it still answers, ends the game and opens the
    // main window.
    IMessageResult* left = MessageSender::Send<MessageId::LeaveLevel>();
    EXPECT_TRUE(left && left->AsBool());
    EXPECT_EQ(run.game->Status(), GameCoreStatus::OVER);
    EXPECT_EQ(run.log->Count(MessageId::OpenMainWnd), 1);
}

TEST(GameCore, TipsAndPiecesHomeReachTheOpenWindow)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    auto* help = static_cast<engine::GButton*>(run.Window()->FindChild("_HelpBtn"));
    GameParams::SetTips(4); // sends 176
    EXPECT_EQ(help->Title(), std::to_string(GameParams::_TipNum()));
    EXPECT_EQ(run.Page("_HelpBtn", "isRed"), 1);

    // Two swapped pairs, one in each column, leave four of the eight pieces home.
    run.ArrangeSolvedBut({ { 0, 2 }, { 1, 3 } });
    // The pieces were placed directly, so the message that goes with a lock is sent by hand. One
    // message takes the bar to 4, so the value is read from the board and not counted up by one.
    MessageSender::Send<MessageId::PieceMerged>();
    auto* bar = static_cast<engine::GProgressBar*>(run.Window()->FindChild("_Bar"));
    EXPECT_EQ(bar->Max(), 8.0f);
    EXPECT_EQ(bar->Value(), 4.0f);
}

} // namespace
