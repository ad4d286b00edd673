// The board in play and the keyboard as a player meets them, through the
// test driver: a game killed with SIGKILL mid-level continues exactly where
// it was, with nothing paid twice; a whole level played with keys only; Tab,
// Shift+Tab, the arrows and Enter over the buttons of two windows.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/ScreenPicture.h"
#include "e2e/support/TestDriver.h"

#include "engine/kv/SqliteStore.h"
#include "engine/res/Texture.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/puzzle/BoardStore.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/screens/MainWnd.h"
#include "game/ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A profile past its first launch and tutorial, with 3 free tips and no coins.
void PastTheTutorial(engine::KeyValueStore& store)
{
    // The furthest level is left unset, so the profile starts at level index 0, which the screen
    // calls Level 1. Tests that need more progress add their own keys.
    store.SetInt("FirstLogin", 1);
    store.SetInt("PuzzleGuideKey", 1);
    store.SetInt("FirstLoginGame", 1);
}

// From home through the difficulty window onto the furthest level's board, by taps.
void TapIntoFurthestLevel(TestDriver& game, PlayBoard& board)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("MainWnd/_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0));
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item1"));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();
}

std::string Join(const std::vector<int>& values)
{
    // Every number is followed by a space, the last one too, so {2, 0} becomes "2 0 ". Split reads
    // this back, since it skips white space.
    std::string text;
    for (int value : values)
        text += std::to_string(value) + " ";
    return text;
}

std::vector<int> Split(const std::string& text)
{
    std::vector<int> values;
    std::istringstream in(text);
    // Reading stops at the end of the text or at the first thing that is not a number, so a
    // trailing space or line break does no harm and an empty text gives an empty list.
    for (int value; in >> value;)
        values.push_back(value);
    return values;
}

// ---- Killed mid-level

// The child: a few swaps and a hint on the save file, then it reports the
// board and its tips on `report` and waits to be killed.
[[noreturn]] void PlayUntilKilled(const std::string& saveFile, int report)
{
    // The child opens the database itself, after the fork, because an SQLite connection must not
    // be carried across one. The store is declared in the outer scope and is still open when the
    // kill arrives.
    engine::SqliteStore store;
    // This word stays in place unless the whole play succeeds. It holds no '|', which is how the
    // parent recognises a child that did not get through.
    std::string line = "error";
    if (store.Open(saveFile)) {
        PastTheTutorial(store);
        TestDriver game({.store = &store});
        PlayBoard board(game);
        TapIntoFurthestLevel(game, board);
        // A failed ASSERT in the helper above only returns from the helper, and the parent cannot
        // see it, so the failure flag is asked here. The chain then stops at the first step that
        // fails. Its order matters later: the swap after the hint is the one the continued game
        // must still be able to undo.
        const bool played = !::testing::Test::HasFailure() && board.DragHome(board.FirstMisplaced()) &&
                            game.Tap("GameWnd/_HelpBtn") && board.WaitUntilAtRest() &&
                            board.DragHome(board.FirstMisplaced());
        if (played)
            line = Join(BoardJournal::SlotsOf(*PlayBoard::Window()->Layout())) + "| " +
                   std::to_string(GameParams::free_tip()) + " " + std::to_string(MessageSender::CoinCount());
    }
    line += "\n";
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program. The parent then finds a child that ended by itself and fails on its check for
    // SIGKILL.
    if (write(report, line.data(), line.size()) < 0)
        _exit(2);
    // Nothing is flushed or closed on purpose: the kill comes mid-level.
    for (;;)
        pause();
}

TEST(BoardKeptE2E, AGameKilledMidLevelContinuesTheSameBoardWithNothingPaidTwice)
{
    const std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "killed-mid-level";
    // A save left by an earlier run would offer its own board, so the directory is emptied first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string saveFile = (dir / "save.db").string();

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The fork comes before this test opens the database or builds a driver, since a child gets
    // only the calling thread and would lack any ad threads the driver had started.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        PlayUntilKilled(saveFile, pipeEnds[1]);
    }
    // The parent must give up its own copy of the write end. Otherwise a child that died early
    // would never lead to an end of file, and the read below would wait for ever.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    // A single read may bring only part of the line, so pieces are added until the line break
    // arrives. An end of file or a read error also ends the loop, and the search for '|' then
    // decides whether the report is usable.
    for (ssize_t got; report.find('\n') == std::string::npos && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // This proves that the child was still running when it was killed and had not ended in an
    // orderly way, which is the whole point of the save that follows.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::size_t bar = report.find('|');
    ASSERT_NE(bar, std::string::npos) << "the child did not play: " << report;
    const std::vector<int> slotsAtKill = Split(report.substr(0, bar));
    const std::vector<int> tipsAndCoins = Split(report.substr(bar + 1));
    // The profile starts with 3 free tips, so one hint leaves 2, and without a finished level
    // there are no coins.
    ASSERT_EQ(tipsAndCoins, (std::vector<int>{ 2, 0 })) << "one hint paid with a free tip";

    engine::SqliteStore store;
    ASSERT_TRUE(store.Open(saveFile));
    // A launch count that brings no rating or sharing prompt over the board.
    store.SetInt("AutoFirst", 2);
    TestDriver game({.store = &store});
    PlayBoard board(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ResumeWnd"); }, 10.0)) << game.TopWindow();
    EXPECT_EQ(game.TextOf("ResumeWnd/_LevelLab"), "Level 1");
    ASSERT_TRUE(game.Tap("ResumeWnd/_ContinueBtn"));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();

    GameWnd* window = PlayBoard::Window();
    EXPECT_EQ(BoardJournal::SlotsOf(*window->Layout()), slotsAtKill) << "the same permutation";
    // The list holds the slot of each piece, and a piece is home when its slot equals its own
    // index. With 0 2 1, piece 0 is locked and pieces 1 and 2 are loose.
    for (int i = 0; i < board.Count(); ++i)
        EXPECT_EQ(board.IsHome(i), slotsAtKill[i] == i) << "piece " << i << " locked as it was";
    EXPECT_EQ(window->Journal().Board().tipsUsed, 1);
    EXPECT_EQ(GameParams::free_tip(), 2) << "the hint is neither paid again nor refunded";
    EXPECT_TRUE(window->CanUndo()) << "the swap after the hint can still be taken back";

    ASSERT_TRUE(board.SolveByDrags());
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    ASSERT_TRUE(game.Tap("GameOverWnd/_NextBtn"));
    // The closed window alone is not enough: the next level's board must be at rest too before the
    // reward and the progress are read.
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("GameOverWnd") == nullptr && board.AtRest(); }, 10.0));
    EXPECT_EQ(MessageSender::CoinCount(), 15) << "the level's reward, once";
    EXPECT_EQ(GameParams::_OpenMaxLv(), 1);
    EXPECT_EQ(store.GetString(BoardStore::Key), "") << "the finished level left no board in play";
}

// ---- Keys only

ButtonFocus& Focus() { return WindowMgr::Current()->Focus(); }

// Tab until `name` has the focus, then Enter: as a player without a mouse does.
bool PressButtonByKeys(TestDriver& game, const std::string& name)
{
    // The focus is looked at before each Tab, so a button that already has it is pressed without
    // going round the window. The limit of 40 ends the search when no button has that name, and
    // the result is then false.
    for (int tab = 0; tab < 40; ++tab) {
        if (const engine::GButton* focused = Focus().Focused(); focused && focused->Name() == name)
            return game.PressKey(engine::Key::Enter);
        game.PressKey(engine::Key::Tab);
    }
    return false;
}

// Arrows until the ring lies on `slot`, going the way the slot lies.
bool RingTo(TestDriver& game, const GameWnd& window, int slot)
{
    const PieceLayout& layout = *window.Layout();
    // Each slot is the home of one piece, so the home position of the piece with that home index
    // is the slot's place on the board, wherever the pieces lie at the moment.
    auto centre = [&](int s) {
        for (int i = 0; i < layout.Count(); ++i) {
            if (layout[i].HomeIndex() == s)
                return layout[i].HomePos();
        }
        return engine::Vec2 {};
    };
    for (int press = 0; press < 40; ++press) {
        const int at = window.Keys().FocusedSlot();
        if (at == slot)
            return true;
        // No slot is focused until an arrow key has been pressed. The loop then starts over to
        // read where the ring appeared, as no direction can be worked out before that.
        if (at < 0) {
            game.PressKey(engine::Key::Down); // shows the ring
            continue;
        }
        // The longer of the two distances picks the axis, and y grows downwards. An offset of
        // (200, -50) gives Right, and once the ring is in the right column (0, -50) gives Up. The
        // position is read afresh after each key, so no path is planned ahead.
        const engine::Vec2 to = centre(slot) - centre(at);
        const bool across = std::abs(to.x) > std::abs(to.y);
        game.PressKey(across ? (to.x > 0 ? engine::Key::Right : engine::Key::Left)
                             : (to.y > 0 ? engine::Key::Down : engine::Key::Up));
    }
    return false;
}

TEST(BoardKeptE2E, AWholeLevelIsPlayedWithKeysOnly)
{
    engine::MemoryStore store;
    PastTheTutorial(store);
    TestDriver game({.store = &store});
    PlayBoard board(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    ASSERT_TRUE(PressButtonByKeys(game, "_BestLvBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0)) << game.TopWindow();
    ASSERT_TRUE(PressButtonByKeys(game, "_Item1"));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();
    GameWnd& window = *PlayBoard::Window();
    ASSERT_EQ(board.HomeCount(), 0);

    // Every round must bring the chosen loose piece home, which the last check in the loop
    // confirms. The limit of 64 rounds only keeps a faulty board from looping for ever.
    for (int guard = 0; guard < 64 && board.FirstMisplaced() >= 0; ++guard) {
        const Piece& loose = (*window.Layout())[board.FirstMisplaced()];
        const Piece* partner = window.Layout()->HomeSwapPartner(loose);
        ASSERT_NE(partner, nullptr);
        // The partner's slot is noted before any key is pressed, because the swap will move the
        // partner and its slot would then be a different one.
        const int partnerSlot = partner->SlotIndex();
        ASSERT_TRUE(RingTo(game, window, loose.SlotIndex()));
        ASSERT_TRUE(game.PressKey(engine::Key::Enter));
        ASSERT_EQ(window.Keys().Lifted(), &loose);
        ASSERT_TRUE(RingTo(game, window, partnerSlot));
        // The piece is lifted with Enter and put down with Space, so both keys are shown to work
        // on the board.
        ASSERT_TRUE(game.PressKey(engine::Key::Space));
        // The final swap finishes the level, and the board may not come to rest before the
        // level-complete window covers it. Either event therefore ends the wait.
        game.RunUntil([&] { return board.AtRest() || game.TopWindow() == "GameOverWnd"; }, 3.0);
        ASSERT_TRUE(loose.IsHome());
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameOverWnd"); }, 5.0)) << game.TopWindow();
    ASSERT_TRUE(PressButtonByKeys(game, "_NextBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("GameOverWnd") == nullptr && board.AtRest(); }, 10.0));
    EXPECT_EQ(MessageSender::CoinCount(), 15);
    EXPECT_EQ(game.TextOf("GameWnd/title"), "Level 2");
}

// ---- Tab order

std::vector<std::string> FocusOrder(TestDriver& game, int presses, bool shift)
{
    std::vector<std::string> names;
    engine::KeyEvent tab = engine::KeyEvent::Press(engine::Key::Tab);
    tab.shift = shift;
    for (int i = 0; i < presses; ++i) {
        game.PressKey(tab);
        const engine::GButton* focused = Focus().Focused();
        // A dash stands for no focused button, so a Tab that went nowhere shows up in the compared
        // list instead of being left out.
        names.push_back(focused ? focused->Name() : "-");
    }
    return names;
}

// The difficulty window of level 1 (index 0), cleared with two stars: every difficulty is open.
void OpenFirstLevelsDifficulties(TestDriver& game)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("MainWnd"); }, 10.0)) << game.TopWindow();
    // Home is taken as the last window in the list, and the cast gives null if it is of another
    // kind. This is needed for the level list, whose tiles are found by row and not by a fixed
    // path.
    auto* home = dynamic_cast<MainWnd*>(WindowMgr::Current()->Windows().back());
    ASSERT_NE(home, nullptr);
    engine::GObject* row = home->List()->GetItemObject(MainWnd::RowOf(0, MainWnd::RowCount(GameParams::_MaxLv())));
    ASSERT_NE(row, nullptr);
    game.TapAt(TestDriver::CentreOf(*row->AsComponent()->GetChild("0")));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("DiffLevelWnd"); }, 3.0)) << game.TopWindow();
}

TEST(BoardKeptE2E, TabGoesOverTheButtonsOfAWindowInReadingOrder)
{
    engine::MemoryStore store;
    PastTheTutorial(store);
    store.SetInt("_OpenMaxLvKey", 1);
    // The saved stars are two matching lists: key 0 with value 2 gives level index 0 its two
    // stars.
    store.SetString("_KeyStarLv", R"({"keys":[0],"values":[2]})");
    TestDriver game({.store = &store});
    PlayBoard board(game);
    OpenFirstLevelsDifficulties(game);

    // The difficulty window: its close button, then the three difficulties, round and round.
    EXPECT_EQ(Focus().Focused(), nullptr) << "a new window on top starts with no focus";
    // Five presses over four buttons bring the close button round a second time, which shows that
    // the order wraps. The two steps back then start from there and reach _Item3 first.
    EXPECT_EQ(FocusOrder(game, 5, false),
              (std::vector<std::string>{ "_CloseBtn", "_Item1", "_Item2", "_Item3", "_CloseBtn" }));
    EXPECT_EQ(FocusOrder(game, 2, true), (std::vector<std::string>{ "_Item3", "_Item2" }));
    game.PressKey(engine::Key::Up);
    EXPECT_EQ(Focus().Focused()->Name(), "_Item1") << "an arrow goes to the nearest button that way";
    game.PressKey(engine::Key::Down);
    ASSERT_EQ(Focus().Focused()->Name(), "_Item2");
    EXPECT_NE(ScreenPicture::Take(game, "difficulty_focus", "en"), nullptr);
    EXPECT_TRUE(game.PressKey(engine::Key::Enter));
    ASSERT_TRUE(board.WaitUntilAtRest()) << game.TopWindow();
    EXPECT_EQ(game.TextOf("GameWnd/_TitleCom/title"), "Hard") << "Enter pressed the focused difficulty";

    // The offer of a saved board, over the board: close, continue, start over.
    ASSERT_TRUE(board.DragHome(board.FirstMisplaced()));
    MessageSender::Send<MessageId::LeaveLevel>();
    OpenFirstLevelsDifficulties(game);
    // The same level and difficulty as the board just left are chosen again, and so the offer to
    // continue comes up instead of a new deal.
    ASSERT_TRUE(game.Tap("DiffLevelWnd/_Item2"));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("ResumeWnd"); }, 10.0)) << game.TopWindow();
    EXPECT_EQ(FocusOrder(game, 4, false),
              (std::vector<std::string>{ "_CloseBtn", "_ContinueBtn", "_OtherBtn", "_CloseBtn" }));
    EXPECT_EQ(FocusOrder(game, 1, true), (std::vector<std::string>{ "_OtherBtn" }));
    // The saved slots are copied before Space is pressed, because starting over removes the saved
    // board, as the last check confirms. The focus is on _OtherBtn at this point, so Space presses
    // that one.
    const std::vector<int> saved = BoardStore::Load()->slots;
    EXPECT_TRUE(game.PressKey(engine::Key::Space));
    ASSERT_TRUE(game.RunUntil([&] { return game.WindowIsUp("GameWnd") && board.AtRest(); }, 5.0));
    EXPECT_NE(BoardJournal::SlotsOf(*PlayBoard::Window()->Layout()), saved) << "started over: a new deal";
    EXPECT_FALSE(BoardStore::Load());
}

} // namespace
