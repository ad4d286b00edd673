// The board in play beyond the touches, on the first level's board
// (Pieces_8_D: the left column is group 0, the right column group 1): every
// change saved at once, undo back to the deal and across a lock, the peek
// that changes nothing, the keys, the high-contrast outlines and the offer to
// continue a saved board.

#include "support/PlayRun.h"

#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/UIContext.h"
#include "game/config/LanguageMgr.h"
#include "game/puzzle/BoardStore.h"
#include "game/puzzle/PieceImage.h"
#include "game/puzzle/ResumeWnd.h"
#include "game/ui/HighContrast.h"
#include "game/ui/support/ScreenShot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using playrun::PlayRun;

// Every piece away from home: each column turned by one slot (piece 0 lies in
// slot 2, piece 2 in 4, piece 4 in 6, piece 6 in 0, the right column likewise).
const std::vector<int> kAllMisplaced = { 2, 3, 4, 5, 6, 7, 0, 1 };

class BoardInPlay : public ::testing::Test {
protected:
    // Replaces the random deal with a known one, so the tests can name pieces and slots. The log
    // is cleared last, so the counts in the tests leave out what the start sent.
    void SetUp() override
    {
        ASSERT_TRUE(run.Start(0));
        run.Arrange(kAllMisplaced);
        run.Run(100);
        run.log->Clear();
    }

    // Indexed by piece, with its slot as the value, the same form as kAllMisplaced.
    std::vector<int> Slots() const { return BoardJournal::SlotsOf(run.Layout()); }
    std::optional<SavedBoard> Saved() const { return BoardStore::Load(); }
    engine::GButton* Button(const char* name) const { return run.Window()->FindChildAs<engine::GButton>(name); }
    // Both arguments are pieces, not slots: the drop goes to wherever the second piece lies now.
    // On the opening board Drag(0, 6) takes piece 0 to slot 0, because piece 6 lies there. The 600
    // ms let the swap finish before a test reads the board.
    void Drag(int piece, int ontoPiece)
    {
        run.DragTo(run.SlotOnScreen(piece), run.SlotOnScreen(ontoPiece));
        run.Run(600);
    }
    // The result tells whether a handler took the key, not whether it had an effect. The frame
    // lets the effect show before the caller looks.
    bool Key(engine::KeyEvent key)
    {
        const bool taken = run.root->Keys().Dispatch(key);
        run.Frame();
        return taken;
    }
    // Sends the press without a release. A key that acts while held needs a second event with
    // `down` cleared, as the peek test does.
    bool Press(engine::Key key, bool shift = false)
    {
        engine::KeyEvent event = engine::KeyEvent::Press(key);
        event.shift = shift;
        return Key(event);
    }
    bool Letter(char letter) { return Key(engine::KeyEvent::PressLetter(letter)); }

    PlayRun run;
};

TEST_F(BoardInPlay, EverySwapIsSavedAtOnceAndUndoneOneByOneBackToTheDealAndAcrossALock)
{
    EXPECT_TRUE(Button("_UndoBtn")->Grayed()) << "nothing to undo on a new deal";
    Drag(0, 6); // piece 0 goes home to slot 0 and locks; piece 6 takes slot 2
    ASSERT_TRUE(run.PieceAt(0).IsHome());
    // Now { 0, 3, 4, 5, 6, 7, 2, 1 }; the next drag makes it { 0, 3, 2, 5, 6, 7, 4, 1 }.
    const std::vector<int> afterFirst = Slots();
    Drag(2, 6); // piece 2 goes home to slot 2; piece 6 takes slot 4
    ASSERT_TRUE(run.PieceAt(2).IsHome());
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->slots, Slots()) << "the save holds the board as it is";
    EXPECT_EQ(Saved()->step, 2);
    EXPECT_FALSE(Button("_UndoBtn")->Grayed());

    run.Tap(*Button("_UndoBtn"));
    run.Run(600);
    EXPECT_EQ(Slots(), afterFirst);
    EXPECT_FALSE(run.PieceAt(2).IsHome()) << "the undone swap unlocks the piece it put home";
    // Piece 0 is still home from the first swap; one undo takes back one swap.
    EXPECT_EQ(run.Layout().HomeCount(), 1);
    EXPECT_EQ(Saved()->slots, afterFirst);

    run.Tap(*Button("_UndoBtn"));
    run.Run(600);
    EXPECT_EQ(Slots(), kAllMisplaced) << "back to the deal";
    EXPECT_EQ(Saved()->slots, kAllMisplaced);
    // The step goes up with an undo as well: two swaps and two undos make 4, it is not wound back
    // to 0.
    EXPECT_EQ(Saved()->step, 4);
    EXPECT_TRUE(Button("_UndoBtn")->Grayed());
    // Called on the window itself, since the greyed button would not let a tap through. With an
    // empty history the call has to leave the board alone.
    run.Window()->Undo();
    run.Run(600);
    EXPECT_EQ(Slots(), kAllMisplaced);
    // The two are the locks of pieces 0 and 2 in the drags above.
    EXPECT_EQ(run.log->Count(MessageId::PieceMerged), 2) << "undoing a lock announces nothing";
}

TEST_F(BoardInPlay, AHintIsNotUndoneNorAnySwapBeforeItAndACompleteLevelIsFinal)
{
    Drag(1, 7); // the right column: piece 1 home
    // The drag before this would be undoable by itself. The hint empties the whole history, so the
    // drag is fixed along with it.
    run.Tap(*Button("_HelpBtn")); // piece 0 goes home
    run.Run(800);
    EXPECT_FALSE(run.Window()->CanUndo());
    EXPECT_EQ(Saved()->tipsUsed, 1);
    EXPECT_TRUE(Saved()->undo.empty());
    // Solve the rest by drags; the last one completes the level.
    while (run.Layout().HomeCount() < run.Layout().Count()) {
        // The outer condition guarantees a misplaced piece, so this search stops inside the board.
        int piece = 0;
        while (run.PieceAt(piece).IsHome())
            ++piece;
        // Drag wants a piece number, and the partner's home index serves as one because piece n is
        // at home in slot n. With 0 and 1 home the drags take pieces 2, 3, 4 and 5; pieces 6 and 7
        // come home as the partners of 4 and 5.
        const Piece* partner = run.Layout().HomeSwapPartner(run.PieceAt(piece));
        ASSERT_NE(partner, nullptr);
        Drag(piece, partner->HomeIndex());
    }
    run.Run(600);
    ASSERT_TRUE(run.Window()->Won());
    EXPECT_FALSE(run.Window()->CanUndo());
    EXPECT_TRUE(Button("_UndoBtn")->Grayed());
    EXPECT_FALSE(Saved()) << "a finished level leaves no board in play";
    const std::vector<int> solved = Slots();
    // Winning clears the history too, so this must not pull a piece out of the finished picture.
    run.Window()->Undo();
    run.Run(600);
    EXPECT_EQ(Slots(), solved);
}

TEST_F(BoardInPlay, PeekShowsThePictureWhileHeldAndChangesNothing)
{
    // A swap comes first so that there is a save to compare with. Without one, two empty strings
    // would match and prove nothing.
    Drag(0, 6);
    const std::string saved = run.store.GetString(BoardStore::Key).value_or("");
    const std::vector<int> slots = Slots();
    std::vector<engine::Vec2> positions;
    for (int i = 0; i < run.Layout().Count(); ++i)
        positions.push_back(run.PieceAt(i).Position());
    // Drops the messages of the swap above; the zero at the end then speaks of the peeks alone.
    run.log->Clear();
    engine::GLoader* peek = run.Window()->Peek().Image();
    ASSERT_NE(peek, nullptr);

    const engine::Vec2 button = ui_query::CentreOf(*Button("_PeekBtn"));
    // The press stays down across the wait, because the picture shows while the button is held.
    run.Down(button);
    run.Run(300);
    EXPECT_TRUE(peek->IsShown());
    // Read after 300 ms, when the fade has reached its final opacity.
    EXPECT_NEAR(peek->Alpha(), BoardPeek::Opacity, 0.01f);
    EXPECT_EQ(peek->GetTexture(), GameParams::_IconTex().get()) << "the whole picture";
    run.Up(button);
    run.Run(300);
    EXPECT_FALSE(peek->IsShown());

    // Q held does the same.
    engine::KeyEvent q = engine::KeyEvent::PressLetter('q');
    EXPECT_TRUE(Key(q));
    run.Run(300);
    EXPECT_TRUE(peek->IsShown());
    // The same event with `down` cleared is the release; it has to be taken as well for the
    // picture to go.
    q.down = false;
    EXPECT_TRUE(Key(q));
    run.Run(300);
    EXPECT_FALSE(peek->IsShown());

    EXPECT_EQ(Slots(), slots);
    // Compared exactly: a piece may not shift even by a fraction while the picture lies over it.
    for (int i = 0; i < run.Layout().Count(); ++i)
        EXPECT_EQ(run.PieceAt(i).Position(), positions[i]) << "piece " << i;
    EXPECT_EQ(run.store.GetString(BoardStore::Key).value_or(""), saved) << "nothing new to save";
    EXPECT_EQ(run.log->Count(MessageId::BoardChanged), 0);
}

TEST_F(BoardInPlay, TheKeysLiftAPieceAndSwapItWithTheOneUnderTheRing)
{
    // The first arrow shows the ring on the top-left slot: piece 6 lies there.
    EXPECT_TRUE(Press(engine::Key::Down));
    // Although the key was Down, the ring is on slot 0: the first arrow makes it appear and does
    // not move it. Slots run row by row over two columns, so from here Right adds 1 and Down adds
    // 2.
    ASSERT_EQ(run.Window()->Keys().FocusedSlot(), 0);
    EXPECT_TRUE(run.PieceAt(6).Image()->Focused());
    EXPECT_TRUE(Press(engine::Key::Enter));
    run.Run(300);
    Piece& lifted = run.PieceAt(6);
    EXPECT_EQ(run.Window()->Keys().Lifted(), &lifted);
    EXPECT_EQ(lifted.View()->RenderLayer(), Piece::RaisedLayer);
    EXPECT_GT(lifted.View()->Scale().x, 1.05f) << "lifted: scaled up, its shadow falling further";

    // Right: the other group's piece 7 cannot take the swap; down on the left: piece 0 can.
    EXPECT_TRUE(Press(engine::Key::Right));
    run.Run(300);
    // The ring may rest on a piece of the other group, but that piece does not react as a target.
    EXPECT_EQ(run.PieceAt(7).LiftState(), 0);
    EXPECT_TRUE(Press(engine::Key::Enter)) << "a bump, the piece stays lifted";
    // A refused swap keeps the lift, so the player can go on to another slot without picking the
    // piece up again.
    EXPECT_EQ(run.Window()->Keys().Lifted(), &lifted);
    EXPECT_TRUE(Press(engine::Key::Left));
    EXPECT_TRUE(Press(engine::Key::Down));
    run.Run(300);
    // Left goes back to slot 0 and Down on to slot 2, where piece 0 lies.
    ASSERT_EQ(run.Window()->Keys().FocusedSlot(), 2);
    EXPECT_EQ(run.PieceAt(0).LiftState(), 1) << "the swap target shrinks";
    EXPECT_TRUE(run.PieceAt(0).Image()->Focused());
    EXPECT_FALSE(lifted.Image()->Focused());
    // Space drops the piece just as Enter would. Pieces 6 and 0 change places, which brings piece
    // 0 home.
    EXPECT_TRUE(Press(engine::Key::Space));
    run.Run(600);
    EXPECT_EQ(run.PieceAt(6).SlotIndex(), 2);
    EXPECT_EQ(run.PieceAt(0).SlotIndex(), 0);
    EXPECT_TRUE(run.PieceAt(0).IsHome());
    // The bump on the right did not count as a step.
    EXPECT_EQ(Saved()->step, 1);

    // Z takes it back; H hints; P pauses through the game module; C the outlines.
    EXPECT_TRUE(Letter('z'));
    run.Run(600);
    EXPECT_EQ(Slots(), kAllMisplaced);
    const int tips = GameParams::free_tip();
    EXPECT_TRUE(Letter('h'));
    EXPECT_EQ(GameParams::free_tip(), tips - 1);
    EXPECT_TRUE(Letter('p'));
    EXPECT_EQ(run.log->Count(MessageId::OpenPauseWnd), 1);
    EXPECT_TRUE(Letter('c'));
    run.Frame();
    EXPECT_TRUE(HighContrast::On());
    for (int i = 0; i < run.Layout().Count(); ++i)
        EXPECT_TRUE(run.PieceAt(i).Image()->ContrastShown()) << "piece " << i;
    // C is a toggle, so the second press takes the outlines away again.
    EXPECT_TRUE(Letter('c'));
    run.Frame();
    EXPECT_FALSE(run.PieceAt(0).Image()->ContrastShown());
}

TEST_F(BoardInPlay, TabGoesOverTheButtonsAndBackToTheBoard)
{
    // Puts the ring on the board first, so that it can be seen to leave and to return.
    EXPECT_TRUE(Press(engine::Key::Down));
    ButtonFocus& buttons = WindowMgr::Current()->Focus();
    // The list leaves out buttons that cannot be pressed now: nothing has been played, so undo is
    // greyed and Tab must not stop on it.
    const std::vector<engine::GButton*> order = ButtonFocus::Buttons(*run.Window()->GetContent());
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order.front()->Name(), "_SetBtn") << "reading order starts top left";
    EXPECT_EQ(std::find(order.begin(), order.end(), Button("_UndoBtn")), order.end()) << "greyed: skipped";

    EXPECT_TRUE(Press(engine::Key::Tab));
    EXPECT_EQ(buttons.Focused(), order.front());
    EXPECT_FALSE(run.PieceAt(6).Image()->Focused()) << "the ring goes while a button has the focus";
    // Going back from the first button leaves the buttons altogether. The ring returns to the slot
    // it had, not to a fresh start.
    EXPECT_TRUE(Press(engine::Key::Tab, true));
    EXPECT_EQ(buttons.Focused(), nullptr);
    EXPECT_TRUE(run.PieceAt(6).Image()->Focused());
    // Shift+Tab from the board goes to the last button; Enter presses it.
    EXPECT_TRUE(Press(engine::Key::Tab, true));
    EXPECT_EQ(buttons.Focused(), order.back());
    EXPECT_EQ(order.back()->Name(), "_HelpBtn");
    const int tips = GameParams::free_tip();
    // While a button has the focus, Enter belongs to it and not to the board. The tip that is
    // spent shows that the hint ran instead of a piece being lifted.
    EXPECT_TRUE(Press(engine::Key::Enter));
    EXPECT_EQ(GameParams::free_tip(), tips - 1);
}

TEST(BoardResume, ALevelWithASavedBoardRestoresItAndOffersToContinueOrStartOver)
{
    struct Case {
        const char* what;
        const char* button;
        // Whether the saved board is still in play after the choice. Closing the offer counts as
        // continuing.
        bool keptAsSaved;
    };
    for (const Case& c : { Case { "continue", "_ContinueBtn", true }, Case { "start over", "_OtherBtn", false },
                           Case { "closed", "_CloseBtn", true } }) {
        SCOPED_TRACE(c.what);
        PlayRun run;
        SavedBoard saved;
        saved.layout = "Pieces_8_D";
        // Pieces 2 and 4 have changed places, as have 5 and 7, so 0, 1, 3 and 6 are home. The
        // swaps stay within a column, as the groups demand.
        saved.slots = { 0, 1, 4, 3, 2, 7, 6, 5 };
        saved.undo = { { 4, 2 } };
        saved.tipsUsed = 1;
        saved.step = 3;
        saved.playedMs = 65000;
        // Has to be in the store before the start, which is when the level looks for a saved
        // board.
        run.store.SetString(BoardStore::Key, saved.ToJson());
        ASSERT_TRUE(run.Start(0));
        // The board is already restored while the question is open, so continuing has nothing left
        // to load.
        EXPECT_EQ(BoardJournal::SlotsOf(run.Layout()), saved.slots) << "restored behind the offer";
        EXPECT_TRUE(run.PieceAt(0).IsHome());
        ResumeWnd* offer = run.Window()->ResumeOffer();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->IsOpen());

        run.Tap(*offer->FindChild(c.button));
        run.Run(1500);
        EXPECT_FALSE(offer->IsOpen());
        if (c.keptAsSaved) {
            EXPECT_EQ(BoardJournal::SlotsOf(run.Layout()), saved.slots);
            EXPECT_EQ(BoardStore::Load(), saved);
            EXPECT_TRUE(run.Window()->CanUndo()) << "the saved history goes on";
        } else {
            // The saved board had four pieces home, so a count of 0 cannot come from it.
            EXPECT_EQ(run.Layout().HomeCount(), 0) << "a new deal";
            EXPECT_FALSE(BoardStore::Load());
            EXPECT_FALSE(run.Window()->CanUndo());
        }
    }
}

TEST(BoardResume, LeavingKeepsTheBoardAndARestartGivesItUp)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    run.Arrange(kAllMisplaced);
    run.DragTo(run.SlotOnScreen(0), run.SlotOnScreen(6));
    run.Run(600);
    ASSERT_TRUE(BoardStore::Load());
    // Leaving is not giving up: the save must outlast the closing of the window and be offered at
    // the next start.
    MessageSender::Send<MessageId::LeaveLevel>();
    run.Run(600);
    EXPECT_TRUE(BoardStore::Load()) << "home, the board stays saved";
    ASSERT_TRUE(run.Start(0));
    ASSERT_TRUE(run.Window()->ResumeOffer() && run.Window()->ResumeOffer()->IsOpen());
    run.Tap(*run.Window()->ResumeOffer()->FindChild("_ContinueBtn"));
    run.Run(1500);
    // Checked without running a frame, so the save has to be gone as soon as the message has been
    // handled.
    MessageSender::Send<MessageId::RestartLevel>();
    EXPECT_FALSE(BoardStore::Load());
}

// ---- How it looks

TEST(BoardInPlayScreens, KeysContrastPeekAndTheOfferInFourLanguages)
{
    // Shared by the runs below and declared before them, so it outlives them.
    engine::FontTextRasterizer text;
    PlayRun run(playrun::Tutorial::Off, &text);
    run.store.SetString("lge", "English");
    run.root->Context().SetTextLanguage("en");
    ASSERT_TRUE(run.Start(3, 1)); // level 4, hard: Pieces_12_C
    // A piece lifted by the keys over the target under the ring, the outlines on.
    auto key = [&](engine::Key k) {
        run.root->Keys().Dispatch(engine::KeyEvent::Press(k));
        run.Frame();
    };
    // The first arrow shows the ring, Enter lifts the piece under it, and Right moves the ring on
    // to the next slot.
    HighContrast::Set(true);
    key(engine::Key::Down);
    key(engine::Key::Enter);
    key(engine::Key::Right);
    run.Run(600);
    uirun::ShootScreen(*run.root, "board_keys_contrast_en");
    // No release follows, so the picture still covers the board when the screen is taken.
    run.root->Keys().Dispatch(engine::KeyEvent::PressLetter('q'));
    run.Run(400);
    uirun::ShootScreen(*run.root, "board_peek_en");

    // The offer over a restored board.
    for (const auto& [language, code] : { std::pair { "English", "en" }, std::pair { "ChineseSimplified", "zh-CHS" },
                                          std::pair { "Arabic", "ar" }, std::pair { "German", "de" } }) {
        SCOPED_TRACE(language);
        PlayRun offer(playrun::Tutorial::Off, &text);
        LanguageMgr::SetLanguage(language);
        offer.root->Context().SetTextLanguage(code);
        SavedBoard saved;
        // Level, difficulty and layout match the start below, so that this board is the one
        // offered.
        saved.level = 3;
        saved.difficulty = 1;
        saved.layout = "Pieces_12_C";
        // Two swaps away from solved, 0 with 3 and 8 with 11, which leaves 8 of the 12 pieces
        // home.
        saved.slots = { 3, 1, 2, 0, 4, 5, 6, 7, 11, 9, 10, 8 };
        saved.step = 2;
        // 754 seconds, or 12 minutes 34, which gives the offer a time with two-digit minutes.
        saved.playedMs = 754000;
        offer.store.SetString(BoardStore::Key, saved.ToJson());
        ASSERT_TRUE(offer.Start(3, 1));
        uirun::ShootScreen(*offer.root, std::string("resume_board_") + code);
    }
}

} // namespace
