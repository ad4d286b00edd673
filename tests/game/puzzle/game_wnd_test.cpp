// The play window's touch rules, driven through the UI root's touch
// dispatcher as a finger would, on the first level's board (Pieces_8_D: two
// columns of four; the left column is group 0, the right column group 1, a
// snap radius of 199 units).

#include "support/PlayRun.h"

#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GButton.h"
#include "engine/ui/UIContext.h"
#include "game/puzzle/PieceImage.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/Transition.h"
#include "game/platform/AppFolders.h"
#include "game/puzzle/BuyToolsWnd.h"
#include "game/puzzle/GameOverWnd.h"
#include "game/progress/TipsWnd.h"
#include "game/puzzle/TipToolsWnd.h"
#include "game/ui/support/ScreenShot.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using playrun::PlayRun;

// Every piece away from home: group 0 and group 1 each turned by one slot.
const std::vector<int> kEveryPieceAway = { 2, 3, 4, 5, 6, 7, 0, 1 };

// Moves end in floating-point positions, so two points count as the same when they are less than
// half a unit apart.
bool Near(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5f; }

// Each test gets its own fixture and so its own run: the first level is started, its eight pieces
// are confirmed, and the messages sent by the start are cleared so that counts begin at zero.
class GameWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start(0));
        ASSERT_EQ(run.Layout().Count(), 8);
        run.log->Clear();
    }

    // PlaySound carries the sound's name as its text. Comparing it lets a test count one
    // particular sound among all those played.
    int Sounds(const std::string& name) const
    {
        int count = 0;
        for (const auto& seen : run.log->Of(MessageId::PlaySound))
            count += seen.text == name;
        return count;
    }

    PlayRun run;
};

TEST_F(GameWndTest, TheWindowIsNamedSoPathsFindItsChildren)
{
    // These paths begin at the layer that holds the windows, so their first part is the window's
    // own name. If the window were unnamed or renamed, every one of them would miss.
    engine::GComponent* layer = WindowMgr::Current()->Layer();
    for (const char* path : { "GameWnd/_HelpBtn", "GameWnd/_Bar", "GameWnd/_Root/_TouchPanel", "GameWnd/_BgImg/icon_4",
                              "GameWnd/_LibaoBtn", "GameWnd/_Point4_2", "GameWnd/_GuideLab2", "GameWnd/_CoinBtn" })
        EXPECT_NE(layer->GetChildByPath(path), nullptr) << path;
}

// A real finger or mouse wanders a few units during a tap; under 8 units it is still a tap.
TEST_F(GameWndTest, ATapMayJitterUnderTheSlopButAWiderMoveIsADrag)
{
    struct Case {
        engine::Vec2 jitter;
        bool tap;
    };
    // The slop is the straight distance from where the finger went down, not a limit on each axis:
    // 5,5 is about 7.1 units and still a tap, while 6,6 is about 8.5 and a drag, although both of
    // its parts are under 8.
    for (const Case& c : { Case { { 0, 0 }, true }, Case { { 3, 4 }, true }, Case { { 5, 5 }, true },
                           Case { { 0, -7.9f }, true }, Case { { 6, 6 }, false }, Case { { 0, 30 }, false } }) {
        SCOPED_TRACE(testing::Message() << "jitter " << c.jitter.x << "," << c.jitter.y);
        // Dealt afresh for every case, since a tap case ends with two pieces swapped.
        run.Arrange(kEveryPieceAway);
        run.log->Clear();
        Piece& first = run.PieceAt(0);
        // SlotOnScreen takes the index of a piece and gives the place of the slot it sits in now.
        // Piece 0 is in slot 2 here, so this is a point on slot 2.
        const engine::Vec2 at = run.SlotOnScreen(0);
        run.Down(at);
        run.Move(at + c.jitter * 0.5f);
        run.Move(at + c.jitter);
        run.Up(at + c.jitter);
        if (!c.tap) {
            EXPECT_EQ(run.Window()->Touch().Selected(), nullptr);
            // The piece travels back over some frames, so its position is checked only after the
            // move has had time to end.
            run.Run(500);
            EXPECT_TRUE(Near(first.Position(), first.SlotPos())) << "a drag without a target goes back";
            EXPECT_EQ(Sounds("PT-拖动放回原处"), 1);
            continue;
        }
        EXPECT_EQ(run.Window()->Touch().Selected(), &first);
        EXPECT_TRUE(Near(first.Position(), first.SlotPos())) << "a tap does not move the piece";
        // The second tap, on the piece in the next slot of the group, swaps the two.
        Piece& second = run.PieceAt(2);
        run.TapAt(run.SlotOnScreen(2));
        // The slots change hands at once and the pieces follow: piece 0 goes from slot 2 to slot
        // 4, and piece 2 takes slot 2, its own home. Positions are checked only after the 700 ms
        // below.
        EXPECT_EQ(first.SlotIndex(), 4);
        EXPECT_EQ(second.SlotIndex(), 2);
        run.Run(700);
        EXPECT_TRUE(Near(first.Position(), run.PieceAt(4).HomePos()));
        // GuideUpdate comes once for a swap and not at all for a refused move, so the tests use
        // its count to tell whether anything was exchanged.
        EXPECT_EQ(run.log->Count(MessageId::GuideUpdate), 1);
    }
}

TEST_F(GameWndTest, HomePiecesAreLockedTheyOnlyBump)
{
    // The named pairs trade places and the rest stay home: piece 2 sits in slot 4 and piece 4 in
    // slot 2, while 0, 5, 6 and 7 are locked.
    run.ArrangeSolvedBut({ { 2, 4 }, { 1, 3 } });
    Piece& home = run.PieceAt(0);
    const engine::Vec2 homeAt = run.SlotOnScreen(0);

    // The target is a loose piece of the same group, so the only thing that can forbid this move
    // is that the dragged piece is already home.
    run.DragTo(homeAt, run.SlotOnScreen(2));
    EXPECT_TRUE(home.Bump()->IsPlaying());
    EXPECT_EQ(run.Window()->Touch().Selected(), nullptr);
    run.Run(600);
    EXPECT_TRUE(Near(home.Position(), home.HomePos()));

    // Dropped onto a home piece, a loose piece goes back.
    Piece& loose = run.PieceAt(2);
    run.DragTo(run.SlotOnScreen(2), homeAt);
    run.Run(600);
    EXPECT_EQ(loose.SlotIndex(), 4);
    EXPECT_EQ(home.SlotIndex(), 0);
    EXPECT_TRUE(Near(home.Position(), home.HomePos()));

    // Tapped after a loose piece, the home piece bumps and nothing moves.
    run.TapAt(run.SlotOnScreen(2));
    run.TapAt(homeAt);
    EXPECT_TRUE(home.Bump()->IsPlaying());
    run.Run(600);
    EXPECT_EQ(loose.SlotIndex(), 4);
    EXPECT_EQ(home.SlotIndex(), 0);
    // Counted over the whole test: a home piece dragged, dropped upon and tapped second has caused
    // no swap.
    EXPECT_EQ(run.log->Count(MessageId::GuideUpdate), 0);
}

TEST_F(GameWndTest, ADropSwapsOnlyWithAFreePieceOfItsGroupNearerThanItsStartAndWithinReach)
{
    struct Case {
        const char* what;
        engine::Vec2 by;
        int slotAfter; // of piece 0, which starts in slot 2
    };
    // The start slot competes with the other slots, so a short drag falls back to it. The third
    // case lands on a piece but one of group 1, and the last ends further from any slot than the
    // snap radius of 199.
    for (const Case& c : { Case { "a little: nothing nearer than the start slot", { 0, 100 }, 2 },
                           Case { "most of the way to the next slot", { 0, 150 }, 4 },
                           Case { "onto the other group's piece", { 296, 0 }, 2 },
                           Case { "beyond the board's last slot", { 0, 700 }, 2 } }) {
        SCOPED_TRACE(c.what);
        run.Arrange(kEveryPieceAway);
        run.Run(100);
        const engine::Vec2 at = run.SlotOnScreen(0);
        run.DragTo(at, at + c.by);
        run.Run(600);
        Piece& dragged = run.PieceAt(0);
        EXPECT_EQ(dragged.SlotIndex(), c.slotAfter);
        EXPECT_TRUE(Near(dragged.Position(), dragged.SlotPos()));
        // Whatever scaling a lift applies must be undone both after a swap and after a drag that
        // goes back.
        EXPECT_EQ(dragged.View()->Scale().x, 1.0f);
    }
}

TEST_F(GameWndTest, ASecondTapSwapsWithAFreePieceOfTheSameGroupAndCancelsOtherwise)
{
    struct Case {
        const char* what;
        int second;    // the piece tapped second
        bool swaps;
    };
    for (const Case& c : { Case { "same group, free", 2, true }, Case { "a home piece", 4, false },
                           Case { "the same piece", 0, false }, Case { "the other group", 1, false } }) {
        SCOPED_TRACE(c.what);
        // Pieces 0 and 2 have traded slots, as have 1 and 3, and piece 4 is home. One deal thus
        // offers a valid partner, a locked piece and a loose piece of the other group.
        run.ArrangeSolvedBut({ { 0, 2 }, { 1, 3 } });
        run.Run(100);
        run.log->Clear();
        // Read before the taps, because a swap changes it. For piece 2 this is slot 0, where piece
        // 0 must end up.
        const int secondSlot = run.PieceAt(c.second).SlotIndex();
        run.TapAt(run.SlotOnScreen(0));
        run.TapAt(run.SlotOnScreen(c.second));
        // The second tap ends the selection whether it swaps or is refused; a refused piece does
        // not become the new selection.
        EXPECT_EQ(run.Window()->Touch().Selected(), nullptr);
        if (c.swaps) {
            EXPECT_EQ(run.PieceAt(0).SlotIndex(), secondSlot);
            EXPECT_EQ(run.PieceAt(c.second).SlotIndex(), 2);
        } else {
            // A refusal shows as a bump of the piece tapped second, which in the third case is the
            // selected piece itself.
            EXPECT_TRUE(run.PieceAt(c.second).Bump()->IsPlaying());
            EXPECT_EQ(run.PieceAt(0).SlotIndex(), 2);
        }
        run.Run(700);
        EXPECT_EQ(run.log->Count(MessageId::GuideUpdate), c.swaps ? 1 : 0);
        // Both swapped pieces land home: the sound, 272 and 177 once each.
        EXPECT_EQ(run.log->Count(MessageId::PieceMerged), c.swaps ? 2 : 0);
        EXPECT_EQ(run.PieceAt(0).View()->Scale().x, 1.0f) << "no blink is left running";
    }
}

TEST_F(GameWndTest, TheLevelCompletesOnceWhenTheLastPiecesLandHome)
{
    // Only pieces 0 and 2 are away, each in the other's slot, so one drop brings both home and
    // finishes the board.
    run.ArrangeSolvedBut({ { 0, 2 } });
    run.Run(100);
    run.DragTo(run.SlotOnScreen(0), run.SlotOnScreen(2));
    // One frame after the drop both pieces already own their home slots but have not reached them.
    // Completion must wait for the landing, not for the swap.
    run.Frame(16);
    EXPECT_EQ(run.log->Count(MessageId::LevelCompleted), 0) << "the pieces are still moving";
    run.Run(600);
    EXPECT_EQ(run.log->Count(MessageId::LevelCompleted), 1);
    EXPECT_TRUE(run.Window()->Won());
    ASSERT_NE(run.game->OverWindow(), nullptr);
    EXPECT_TRUE(run.game->OverWindow()->IsOpen());
    EXPECT_EQ(static_cast<engine::GProgressBar*>(run.Window()->FindChild("_Bar"))->Value(), 8.0f);

    // Touching the solved board changes nothing and reports nothing more.
    run.TapAt(run.SlotOnScreen(3));
    run.DragTo(run.SlotOnScreen(4), run.SlotOnScreen(6));
    run.Run(2000);
    EXPECT_EQ(run.log->Count(MessageId::LevelCompleted), 1);
}

TEST_F(GameWndTest, AHintSpendsATipAndSendsTheFirstMisplacedPieceHomeEvenUnderASelection)
{
    // Pieces 0 to 3 are all misplaced and piece 0 is the first of them, so it is the one the hint
    // must pick.
    run.ArrangeSolvedBut({ { 0, 2 }, { 1, 3 } });
    run.Run(100);
    const int tips = GameParams::free_tip();
    // The piece the hint moves is tap-selected; its blink must not stop the move.
    run.TapAt(run.SlotOnScreen(0));
    ASSERT_EQ(run.Window()->Touch().Selected(), &run.PieceAt(0));
    run.Tap(*run.Window()->FindChild("_HelpBtn"));
    EXPECT_EQ(GameParams::free_tip(), tips - 1);
    EXPECT_EQ(run.Window()->Touch().Selected(), nullptr);
    // Piece 5 is home. Tapping it while the hinted piece is still on its way must not stop that
    // move.
    run.TapAt(run.SlotOnScreen(5));
    run.Run(800);
    EXPECT_TRUE(run.PieceAt(0).IsHome());
    EXPECT_TRUE(Near(run.PieceAt(0).Position(), run.PieceAt(0).HomePos()));
    EXPECT_EQ(static_cast<engine::GButton*>(run.Window()->FindChild("_HelpBtn"))->Title(), std::to_string(tips - 1));
}

TEST_F(GameWndTest, WithNoHintLeftTheHintButtonOffersMore)
{
    // Spends whatever the run starts with, one at a time, so the test does not depend on the
    // number of free hints.
    while (GameParams::_TipNum() > 0)
        GameParams::UseTip(1);
    // The hints were used up behind the window's back, so the button has to be told to show the
    // new count.
    run.Window()->RefreshTips();
    EXPECT_EQ(run.Page("_HelpBtn", "isRed"), 0);
    run.Tap(*run.Window()->FindChild("_HelpBtn"));
    // The board starts with no piece home, so a count still at 0 shows that the tap moved nothing
    // into place.
    EXPECT_EQ(run.Layout().HomeCount(), 0) << "no hint was given";
    bool buyOpen = false;
    for (IWindow* window : WindowMgr::Current()->Windows())
        buyOpen |= window->_WndName() == "BuyToolsWnd";
    EXPECT_TRUE(buyOpen);
}

TEST_F(GameWndTest, TheSideButtonsSendTheirMessages)
{
    // This message is watched here and not by the fixture, and it must be watched before the pause
    // button is tapped.
    run.log->Watch<MessageId::GamePause>();
    run.Tap(*run.Window()->FindChild("_LookAdsBtn"));
    EXPECT_EQ(run.log->Count(MessageId::OpenFreeCoinWnd), 1);
    // With the red dot showing, the theme message carries 1, and the same tap takes the dot away
    // again.
    run.Window()->ShowThemeRedDot();
    run.Tap(*run.Window()->FindChild("_ThemeBtn"));
    ASSERT_EQ(run.log->Count(MessageId::OpenThemeWnd), 1);
    EXPECT_EQ(run.log->Of(MessageId::OpenThemeWnd)[0].ints, std::vector<int>{ 1 });
    EXPECT_EQ(run.Page("_ThemeBtn", "isRed"), 0);
    run.Tap(*run.Window()->FindChild("_SetBtn"));
    EXPECT_EQ(run.log->Count(MessageId::GamePause), 1);
}

TEST_F(GameWndTest, TheGiftFliesOnlyWhenAVideoIsReady)
{
    GameWnd& window = *run.Window();
    engine::GObject& gift = *window.FindChild("_LibaoBtn");
    const engine::Vec2 parked = gift.Position();
    // Stops about a millisecond short of the timer, where no question about a video may have been
    // asked yet; the next two milliseconds carry it past.
    window.Tick(static_cast<int>(window.GiftTimer()) - 1);
    EXPECT_EQ(run.log->Count(MessageId::QueryRewardedReady), 0);
    window.Tick(2);
    EXPECT_EQ(run.log->Count(MessageId::QueryRewardedReady), 1);
    // The timer starts over at 360000 ms, six minutes, even though no video was ready. The gift
    // stays parked and tries again after a full wait.
    EXPECT_EQ(window.GiftTimer(), 360000.0f);
    EXPECT_TRUE(Near(gift.Position(), parked));

    run.videoReady = true;
    // One millisecond more than the whole wait, so this single tick runs the timer out again, now
    // with a video ready.
    window.Tick(360001);
    run.Frame(16);
    bool onAPath = false;
    // The gift may set out on any of four paths, so it is compared with the first point of each.
    // After one frame it has moved little, and 20 units allow for that.
    for (int k = 1; k <= 4; ++k)
        onAPath |= std::hypot(gift.X() - window.FindChild("_Point" + std::to_string(k) + "_1")->X(),
                              gift.Y() - window.FindChild("_Point" + std::to_string(k) + "_1")->Y()) < 20.0f;
    EXPECT_TRUE(onAPath);
    EXPECT_TRUE(gift.AsComponent()->GetTransition("yao")->IsPlaying());

    // Clicked, it asks for a video; a paid video opens the gift window.
    run.log->Clear();
    run.Run(5000); // well onto the screen
    // Taken just before the tap because the gift is moving, and converted to screen coordinates
    // because the touch goes through the root.
    const engine::Vec2 middle = gift.LocalToGlobal({ gift.Width() * 0.5f, gift.Height() * 0.5f });
    run.TapAt(middle);
    ASSERT_EQ(run.log->Count(MessageId::ShowRewardedVideo), 1);
    // The test plays the part of the video service: calling the callback with true reports the
    // video as paid, and only then may the gift window open.
    run.log->Of(MessageId::ShowRewardedVideo)[0].callback(true);
    bool giftOpen = false;
    for (IWindow* open : WindowMgr::Current()->Windows())
        giftOpen |= open->_WndName() == "TipToolsWnd";
    EXPECT_TRUE(giftOpen);
}

TEST_F(GameWndTest, TheFrameAndBackgroundFollowTheThemesInUse)
{
    auto url = [this](const char* path) {
        return static_cast<engine::GLoader*>(run.Window()->GetContent()->GetChildByPath(path))->URL();
    };
    EXPECT_EQ(url("_BgImg/icon_1"), "ui://PT/kuang1_01");
    EXPECT_EQ(url("_BgImg/icon_4"), "ui://PT/kuang1_04");
    EXPECT_EQ(url("bg"), "ui://PT/bg12");
    // A second argument of 2 puts the theme in use. The open window takes up the new pictures when
    // ThemeChanged arrives.
    GameParams::SetThemeKuang(3, 2);
    GameParams::SetThemeBg(15, 2);
    MessageSender::Send<MessageId::ThemeChanged>();
    EXPECT_EQ(url("_BgImg/icon_2"), "ui://PT/kuang3_02");
    EXPECT_EQ(url("bg"), "ui://PT/bg15");
}

// The frame a level reaches is offered with the notice; it is the player's
// once the notice closes, and the board shows it at once.
TEST_F(GameWndTest, AFrameIsOfferedOnceItsLevelIsReachedAndGivenWhenItsNoticeCloses)
{
    // One level short of the frame's level: no dot, nothing to offer and no notice. Level 5 then
    // offers frame 2.
    ASSERT_TRUE(run.Start(4));
    EXPECT_EQ(run.Page("_ThemeBtn", "isRed"), 0);
    EXPECT_EQ(PuzzleGame::ThemeToOffer(), -1);
    EXPECT_EQ(run.game->ThemeOffer(), nullptr);
    ASSERT_TRUE(run.Start(5));
    EXPECT_EQ(PuzzleGame::ThemeToOffer(), 2);
    EXPECT_EQ(run.Page("_ThemeBtn", "isRed"), 1);
    TipsWnd* offer = run.game->ThemeOffer();
    ASSERT_TRUE(offer && offer->IsOpen());
    EXPECT_EQ(offer->Announced(), 2);
    // Being offered is not owning: while the notice is open the frame is not yet among the
    // player's.
    EXPECT_FALSE(GameParams::_ThemeKuang().Contains(2));

    offer->Close();
    run.Run(600);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(GameParams::GetThemeKuang(), 2);
    auto* top = run.Window()->FindChildAs<engine::GLoader>("icon_1");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->URL(), "ui://PT/kuang2_01") << "the board shows it at once";
    ASSERT_TRUE(run.Start(5));
    EXPECT_EQ(PuzzleGame::ThemeToOffer(), -1) << "owned: not offered again";
}

// Special level s shows row s of the special pictures (the table's lookup
// wraps and keys the rows from 1 itself).
TEST(GameWndPicture, ASpecialLevelShowsItsOwnPicture)
{
    // Levels count from 0 and picture numbers from 1, so level 0 shows dongwu1 and level 15 shows
    // dongwu16. Level 45 reaches into a differently named set of pictures.
    const std::pair<int, const char*> cases[] = { { 0, "dongwu1" }, { 15, "dongwu16" }, { 45, "sijie5" } };
    for (const auto& [level, name] : cases) {
        PlayRun run;
        ASSERT_TRUE(run.Start(level, 0, 1)) << level;
        const std::shared_ptr<engine::Texture> shown = GameParams::_IconTex();
        std::unique_ptr<engine::Texture> expected =
            engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/" + name + ".jpg");
        ASSERT_TRUE(shown && expected) << level;
        int differing = 0;
        // A sparse grid of points is enough to tell two pictures apart and far quicker than every
        // pixel. Alpha is left out, and the match must be exact.
        for (int y = 40; y < expected->Height(); y += 97) {
            for (int x = 30; x < expected->Width(); x += 89) {
                const SDL_Color a = picture::PixelAt(*expected, x, y), b = picture::PixelAt(*shown, x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differing, 0) << "special level " << level << " should show " << name;
    }
}

TEST(GameWndPicture, TheBoardShowsALoadingMarkThenANoticeWithAWayHome)
{
    const std::filesystem::path empty = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "no_pictures";
    std::filesystem::create_directories(empty);
    // Both folders point at an empty directory, so the picture cannot be found. They are set
    // before the run is built and, being declared first, outlive it.
    AppFolders folders(empty.string(), empty.string());
    PlayRun run;
    run.log->Watch<MessageId::LeaveLevel>();
    // Sent directly, so that the window can be looked at between the request and the end of the
    // loading: page 0 is the loading mark, page 1 the notice of failure.
    MessageSender::Send<MessageId::StartLevel>(0, 0, 0);
    GameWnd& window = *run.Window();
    EXPECT_TRUE(window.LoadNotice().IsShown());
    EXPECT_EQ(run.Page("_LoadPanel", "state"), 0);
    EXPECT_FALSE(window.FindChild("_Root")->Visible());
    ASSERT_NE(window.FindChild("_UndoBtn"), nullptr);
    EXPECT_FALSE(window.FindChild("_UndoBtn")->Parent()->Visible()) << "the board's tools go with it";

    EXPECT_FALSE(run.WaitForBoard());
    EXPECT_EQ(run.Page("_LoadPanel", "state"), 1);
    EXPECT_FALSE(window.FindChild("_Root")->Visible());
    auto* notice = dynamic_cast<engine::GTextField*>(window.FindChild("_FailLab"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Visible());
    EXPECT_EQ(notice->Text(), "Couldn't load the picture");
    engine::GObject* home = window.FindChild("_HomeBtn");
    ASSERT_NE(home, nullptr);
    run.Tap(*home);
    EXPECT_EQ(run.log->Count(MessageId::LeaveLevel), 1);
    EXPECT_EQ(run.log->Count(MessageId::OpenMainWnd), 1);
    // Going home drops the play window, so the references taken from it above must not be used
    // past the tap.
    EXPECT_EQ(run.game->PlayWindow(), nullptr);
}

TEST(GameWndPicture, ALoadedPictureShowsTheBoardAndHidesThePictureUnderThePieces)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    GameWnd& window = *run.Window();
    EXPECT_TRUE(window.FindChild("_Root")->Visible());
    EXPECT_TRUE(window.FindChild("_UndoBtn")->Parent()->Visible());
    // The layout carries a picture of its own under the pieces; left visible, it would show the
    // solution through the empty slots.
    EXPECT_FALSE(window.LayoutComponent()->GetChild("_PtBg")->Visible());
    EXPECT_NE(GameParams::_IconTex(), nullptr);
    EXPECT_EQ(run.Layout().HomeCount(), 0);
    for (int i = 0; i < run.Layout().Count(); ++i) {
        EXPECT_NE(run.PieceAt(i).Image(), nullptr);
        EXPECT_EQ(run.PieceAt(i).View()->Scale().x, 1.0f) << "popped in";
    }
}

// Pictures as they come from outside: a landscape one and one in Adobe's
// inverted CMYK. Each fills the picture area, cut around its centre, in its
// true colours, so every piece is cut from the picture and none shows the
// board through.
TEST(GameWndPicture, APictureOfAnyShapeAndInksFillsTheAreaInItsColours)
{
    using test_pictures::Rgb;
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "odd_pictures";
    const Rgb orange { 250, 140, 20 }, blue { 30, 80, 210 };
    // Level 0: twice as wide as the area, orange in the middle half, blue at the sides.
    const auto landscape = test_pictures::Painted(1320, 600, [&](int x, int) { return x >= 330 && x < 990 ? orange : blue; });
    // Filling an area of 660 by 901 scales this picture by about 1.5, so roughly 440 of its 1320
    // columns remain after the cut. Around the centre these are columns 440 to 880, well inside
    // the orange band, so any blue in a piece would mean a wrong cut.
    test_pictures::WriteFile(folder / "imgs" / "1.jpg", test_pictures::Jpeg(*landscape));
    // Level 1: the area's shape, all orange, in CMYK.
    const auto cmyk = test_pictures::Painted(660, 901, [&](int, int) { return orange; });
    // Read as ordinary CMYK, the inverted inks would come out in quite different colours, so the
    // orange check below covers the conversion too.
    test_pictures::WriteFile(folder / "imgs" / "2.jpg", test_pictures::Jpeg(*cmyk, 0, test_pictures::Inks::AdobeCmyk));
    AppFolders folders(folder.string(), folder.string());
    PlayRun run;
    for (int level : { 0, 1 }) {
        ASSERT_TRUE(run.Start(level)) << level;
        const std::shared_ptr<engine::Texture> picture = GameParams::_IconTex();
        ASSERT_NE(picture, nullptr);
        // Whatever the size of the file, the stored picture has the fixed size the pieces are cut
        // from.
        EXPECT_EQ(picture->Width(), Piece::PictureWidth);
        EXPECT_EQ(picture->Height(), Piece::PictureHeight);
        for (int i = 0; i < run.Layout().Count(); ++i) {
            const engine::Texture* piece = run.PieceAt(i).Image()->GetTexture();
            const SDL_Surface* pixels = piece->Surface();
            // Finds the middle pixel: down half the rows by the pitch, which is the length of a
            // row in bytes and may include padding, then across half the width at four bytes a
            // pixel.
            const auto* centre = static_cast<const std::uint8_t*>(pixels->pixels) + (pixels->h / 2) * pixels->pitch +
                                 (pixels->w / 2) * 4;
            EXPECT_EQ(centre[3], 255) << "level " << level << " piece " << i << " is cut from the picture";
            // JPEG does not keep colours exactly, so each channel may be off by a little.
            EXPECT_TRUE(test_pictures::Near({ centre[0], centre[1], centre[2] }, orange, 16))
                << "level " << level << " piece " << i << ": " << int(centre[0]) << "," << int(centre[1]) << ","
                << int(centre[2]);
        }
    }
}

// Only one level's picture is held: the last one goes as the next level asks for its own.
TEST(GameWndPicture, TheNextLevelLetsGoOfTheLastPictureBeforeLoadingItsOwn)
{
    PlayRun run;
    ASSERT_TRUE(run.Start(0));
    const std::weak_ptr<engine::Texture> last = GameParams::_IconTex();
    ASSERT_FALSE(last.expired());
    // Sent directly so the check falls between the request and the arrival of the new picture. The
    // old one must be gone by then, which means the old board's holders have released it too, not
    // just the store.
    MessageSender::Send<MessageId::StartLevel>(1, 0, 0);
    EXPECT_EQ(GameParams::_IconTex(), nullptr);
    EXPECT_TRUE(last.expired());
    ASSERT_TRUE(run.WaitForBoard());
    EXPECT_NE(GameParams::_IconTex(), nullptr);
}

// ---- Pictures of the play window for people to look at --------------------

namespace screens {

// The play window around the board: the pause button, the wooden frame of the
// default theme, the hint count's badge.
std::vector<picture::KeyPixel> BoardChrome()
{
    return { { 70, 70, { 102, 175, 228, 255 }, 24, "pause button" },
             { 12, 650, { 185, 119, 60, 255 }, 24, "wooden frame" },
             { 668, 1175, { 238, 97, 85, 255 }, 24, "hint badge" } };
}

TEST(GameWndScreens, MidGameAndFinishedBoardInEnglish)
{
    engine::FontTextRasterizer text;
    // The tutorial is off so that its guide does not appear in the pictures.
    PlayRun run(playrun::Tutorial::Off, &text);
    run.store.SetString("lge", "English");
    run.root->Context().SetTextLanguage("en");
    ASSERT_TRUE(run.Start(3, 1)); // level 4, hard: Pieces_12_C
    const int count = run.Layout().Count();
    // Some pieces home, the rest dealt among their group's slots, one lifted by the finger.
    std::vector<int> slots(count);
    for (int i = 0; i < count; ++i)
        slots[i] = i;
    // The first and last of every four trade places: with 12 pieces these are 0 and 3, 4 and 7, 8
    // and 11, which leaves six pieces home.
    for (int i = 0; i + 3 < count; i += 4)
        std::swap(slots[i], slots[i + 3]);
    run.Arrange(slots);
    MessageSender::Send<MessageId::PieceMerged>();
    run.Run(800);
    const engine::Vec2 at = run.SlotOnScreen(0);
    run.Down(at);
    // The finger ends about 108 units from where it went down, far beyond the tap slop, and is not
    // released until the shot is taken, so the piece is drawn lifted.
    run.Move(at + engine::Vec2 { 20, 30 });
    run.Move(at + engine::Vec2 { 60, 90 });
    run.Run(400);
    uirun::ShootScreen(*run.root, "game_mid_en", BoardChrome());
    // The finger is released and the piece given time to settle before the board is dealt again,
    // so no drag is still going on in the finished picture.
    run.Up(at + engine::Vec2 { 60, 90 });
    run.Run(600);

    // The finished picture: every piece home, seams faded, before the level-complete window opens.
    std::vector<int> home(count);
    for (int i = 0; i < count; ++i)
        home[i] = i;
    run.Arrange(home);
    MessageSender::Send<MessageId::PieceMerged>();
    // A single update in place of a longer run, so that the level-complete window does not get the
    // time to cover the board. The seams would still be fading at this point, which is why the
    // loop below finishes each fade by hand.
    run.root->Update(1.0f);
    for (int i = 0; i < count; ++i) {
        run.PieceAt(i).UpdateProgress();
        if (run.PieceAt(i).Image())
            run.PieceAt(i).Image()->FinishFade();
    }
    uirun::ShootScreen(*run.root, "game_finished_en", BoardChrome());
}

} // namespace screens

} // namespace
