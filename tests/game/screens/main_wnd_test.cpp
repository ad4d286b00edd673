/*
 * Tests the home screen: the level map and its cells, the buttons around it, the bottom bar and
 * the entry that leads home. Most tests set saved progress in a HomeRun, open MainWnd, tap through
 * the UI and read the result from the controls or the message log. Progress is set before opening,
 * or before a close that refreshes home, because the cells show what was saved when they were last
 * rendered. The bar is also tested apart from home, on a screen with a close transition and with
 * no owner, to show when its message is sent.
 */
#include "game/screens/MainWnd.h"

#include "engine/ui/GList.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/startup/EntryMgr.h"
#include "game/core/MessageSender.h"
#include "game/core/OnlineTime.h"
#include "game/progress/CollectStarsWnd.h"
#include "game/ui/BottomBar.h"
#include "game/screens/DiffLevelWnd.h"

#include "game/screens/support/HomeRun.h"
#include "game/ui/support/TestPackage.h"
#include "game/ui/support/TestWnd.h"

#include <gtest/gtest.h>

namespace {

using homerun::Page;
using homerun::TextOf;

class MainWndTest : public ::testing::Test {
protected:
    void Open()
    {
        home.Open();
        // One frame lets the list and the per-frame texts settle before a test reads them.
        game.Frame();
        ASSERT_TRUE(home.IsOpen());
    }
    int Rows() const { return MainWnd::RowCount(GameParams::_MaxLv()); }
    // The row component showing `level`, scrolled into view first.
    engine::GComponent* RowWith(int level)
    {
        const int row = MainWnd::RowOf(level, Rows());
        home.List()->ScrollToView(row);
        // The list has objects just for the rows near the view, so without the scroll above this
        // could be null for a valid level.
        engine::GObject* item = home.List()->GetItemObject(row);
        return item ? item->AsComponent() : nullptr;
    }
    engine::GButton* Cell(int level)
    {
        // Buttons are named by their place in the row, 0 to 10, not by level: level 13 is button
        // "2" of the second row from the bottom.
        engine::GComponent* row = RowWith(level);
        return row ? row->GetChildAs<engine::GButton>(std::to_string(level % MainWnd::CellsPerRow)) : nullptr;
    }
    engine::GButton* Child(const char* name) { return home.FindChildAs<engine::GButton>(name); }

    // Declared before home, so home is destroyed while the run still exists.
    homerun::HomeRun game;
    MainWnd home;
};

// Row 0 is the top of the list and the last row holds level 0, so level = (rows - 1 - row) * 11 +
// cell. Row 8 of 10, cell 0 gives 1 * 11 + 0 = 11; row 0, cell 10 gives 99 + 10 = 109.
TEST(MainWndList, RowsHoldElevenLevelsWithTheHighestOnTop)
{
    struct Case {
        int row, cell, rows, level;
    };
    for (const Case& c : { Case { 9, 0, 10, 0 }, Case { 9, 10, 10, 10 }, Case { 8, 0, 10, 11 },
                           Case { 0, 0, 10, 99 }, Case { 0, 10, 10, 109 } })
        EXPECT_EQ(MainWnd::LevelOf(c.row, c.cell, c.rows), c.level) << c.row << "," << c.cell;

    // Only whole rows count: 120 levels fill 10 rows with 10 left over, 121 fill 11, and 5 fill
    // none.
    EXPECT_EQ(MainWnd::RowCount(120), 10);
    EXPECT_EQ(MainWnd::RowCount(121), 11);
    EXPECT_EQ(MainWnd::RowCount(5), 0);
    // The furthest level's own row, also for level 11, the first of the second row.
    EXPECT_EQ(MainWnd::RowOf(0, 10), 9);
    EXPECT_EQ(MainWnd::RowOf(10, 10), 9);
    EXPECT_EQ(MainWnd::RowOf(11, 10), 8);
    // The reverse is rows - 1 - level / 11: 109 / 11 is 9, so row 0. Level 115 would give 10 - 1 -
    // 10 = -1 and is held at 0.
    EXPECT_EQ(MainWnd::RowOf(109, 10), 0);
    EXPECT_EQ(MainWnd::RowOf(115, 10), 0); // beyond the last whole row: the top
}

TEST_F(MainWndTest, AFreshGameOpensOnlyTheFirstLevel)
{
    Open();
    EXPECT_EQ(home.List()->NumItems(), Rows());
    EXPECT_EQ(Child("_BestLvBtn")->Title(), "Lv.1");

    engine::GComponent* row = RowWith(0);
    ASSERT_NE(row, nullptr);
    for (int cell = 0; cell < MainWnd::CellsPerRow; ++cell) {
        auto* button = row->GetChildAs<engine::GButton>(std::to_string(cell));
        ASSERT_NE(button, nullptr) << cell;
        EXPECT_EQ(button->Title(), std::to_string(cell + 1));
        EXPECT_EQ(TextOf(*button, "title2"), std::to_string(cell + 1));
        // In a fresh game level 0 is both open (_Status) and the furthest (_Last); the other ten
        // cells are neither.
        EXPECT_EQ(Page(*button, "_Status"), cell == 0 ? 1 : 0) << cell;
        EXPECT_EQ(Page(*button, "_Last"), cell == 0 ? 1 : 0) << cell;
        EXPECT_EQ(Page(*button, "_StarLv"), 0) << cell;
        // The cell carries its level as a uint16; any_cast to another integer type would throw. In
        // the bottom row the level equals the cell's place.
        EXPECT_EQ(std::any_cast<std::uint16_t>(button->Data()), cell);
    }
    // The home tab is the bar's own page: nothing was sent to open a screen.
    EXPECT_EQ(home.Bar()->CurrentPage(), 2);
    EXPECT_EQ(game.log->Count(MessageId::OpenMainWnd), 0);
}

TEST_F(MainWndTest, CellsShowStarsTheFurthestLevelAndItsRank)
{
    game.Cleared({ 3, 1, 2, 1, 3, 2, 1, 1, 1, 1, 1, 3, 2 }); // the furthest level is 13
    game.rank = 42;
    Open();
    // Past the 13 cleared levels come 13, open without stars, and 14 and 15, locked. The list also
    // crosses from the first row (0 to 10) into the second.
    const std::vector<int> stars { 3, 1, 2, 1, 3, 2, 1, 1, 1, 1, 1, 3, 2, 0, 0, 0 };
    for (int level = 0; level < static_cast<int>(stars.size()); ++level) {
        engine::GButton* cell = Cell(level);
        ASSERT_NE(cell, nullptr) << level;
        EXPECT_EQ(Page(*cell, "_StarLv"), stars[level]) << level;
        EXPECT_EQ(Page(*cell, "_Status"), level <= 13 ? 1 : 0) << level;
        EXPECT_EQ(Page(*cell, "_Last"), level == 13 ? 1 : 0) << level;
    }
    EXPECT_EQ(TextOf(*Cell(13), "_PhbLabel"), "No.42");
    EXPECT_TRUE(Cell(13)->GetTransition("show")->IsPlaying());
    EXPECT_EQ(Child("_BestLvBtn")->Title(), "Lv.14");
}

TEST_F(MainWndTest, ARankOfNothingLeavesTheLabelEmpty)
{
    // No rank is set, and the label must then be empty instead of showing a number.
    Open();
    EXPECT_EQ(TextOf(*Cell(0), "_PhbLabel"), "");
}

TEST_F(MainWndTest, TheFurthestLevelsRowIsScrolledIntoView)
{
    std::vector<int> stars(300, 1);
    game.Cleared(stars);
    Open();
    // 300 / 11 is 27, so the row is the 28th from the bottom. It is looked up directly, because
    // RowWith would scroll there itself and hide a wrong start position.
    const int row = MainWnd::RowOf(300, Rows());
    EXPECT_NE(home.List()->GetItemObject(row), nullptr);
    EXPECT_EQ(home.List()->GetItemObject(0), nullptr); // the top of the map is far away
}

TEST_F(MainWndTest, AnOpenCellOpensTheDifficultyWindowAndItsChoiceStartsTheLevel)
{
    game.Cleared({ 1, 2, 1 });
    Open();
    // Scrolling back and forth renders the rows again; a cell still carries one handler.
    for (int pass = 0; pass < 3; ++pass) {
        // Jumps to the top of the map; RowWith(1) then returns to the bottom, so the row is
        // rendered anew in each pass.
        home.List()->SetScrollY(0);
        home.List()->Refresh();
        RowWith(1);
    }
    engine::GButton* cell = Cell(1);
    ASSERT_NE(cell, nullptr);
    // A handler added at each rendering without removing the last would show here as a count above
    // 1, and one tap would act several times.
    EXPECT_EQ(cell->OnClick().Count(), 1);
    game.Tap(*cell);
    game.Run(600);
    DiffLevelWnd* diff = home.DiffLevel();
    ASSERT_NE(diff, nullptr);
    ASSERT_TRUE(diff->IsOpen());
    EXPECT_EQ(diff->Level(), 1);
    EXPECT_EQ(diff->ChosenDifficulty(), 2); // two stars: expert is offered first

    // Hard is tapped although Expert is preselected, so the 1 in the message below comes from the
    // tap.
    game.Tap(*diff->Item(1));
    game.Run(600);
    EXPECT_FALSE(diff->IsOpen());
    const auto starts = game.log->Of(MessageId::StartLevel);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].ints, (std::vector<int> { 1, 1, 0 }));
    EXPECT_FALSE(home.IsOpen()); // the level took its place
}

TEST_F(MainWndTest, ClosingTheDifficultyWindowLeavesHomeOpen)
{
    Open();
    // This button opens the furthest level, which is level 0 in a fresh game.
    game.Tap(*Child("_BestLvBtn"));
    game.Run(600);
    DiffLevelWnd* diff = home.DiffLevel();
    ASSERT_TRUE(diff && diff->IsOpen());
    EXPECT_EQ(diff->Level(), 0);
    game.Tap(*diff->FindChild("_CloseBtn"));
    game.Run(800);
    EXPECT_FALSE(diff->IsOpen());
    EXPECT_TRUE(home.IsOpen());
    EXPECT_EQ(game.log->Count(MessageId::StartLevel), 0);
}

TEST_F(MainWndTest, LockedCellsTakeNoTaps)
{
    Open();
    engine::GButton* locked = Cell(5);
    ASSERT_NE(locked, nullptr);
    // A locked cell has no click handler at all, so nothing depends on a check made at the tap.
    EXPECT_TRUE(locked->OnClick().IsEmpty());
    game.Tap(*locked);
    game.Run(600);
    // The window is made when first needed; null shows that it was never even created.
    EXPECT_EQ(home.DiffLevel(), nullptr);
}

TEST_F(MainWndTest, TheButtonsSendTheirMessages)
{
    // Set before opening, so that the button is visible and can take the tap.
    game.moreGamesReady = true;
    Open();
    game.Tap(*home.FindChild("_SetBtn"));
    game.Tap(*home.FindChild("_LibaoBtn"));
    game.Tap(*home.FindChild("_MoreGameBtn"));
    EXPECT_EQ(game.log->Count(MessageId::OpenSettingWnd), 1);
    EXPECT_EQ(game.log->Count(MessageId::OpenLimitedWnd), 1);
    const auto more = game.log->Of(MessageId::OpenMoreGameWnd);
    ASSERT_EQ(more.size(), 1u);
    // The other-games window's close shows home again, refreshed.
    GameParams::SetStar(0, 3);
    // Calling the logged callback plays the part of the other window closing. Home must read the
    // save again: level 0 is now cleared, so the furthest is index 1, shown as "Lv.2".
    more[0].callback(true);
    EXPECT_EQ(Child("_BestLvBtn")->Title(), "Lv.2");
    EXPECT_EQ(Page(*Cell(0), "_StarLv"), 3);
}

TEST_F(MainWndTest, TheOtherGamesButtonFollowsTheAnswerFrameByFrame)
{
    Open();
    EXPECT_FALSE(home.FindChild("_MoreGameBtn")->Visible());
    // Home stays open throughout; one frame after the answer changes, the button has to follow.
    game.moreGamesReady = true;
    game.Frame();
    EXPECT_TRUE(home.FindChild("_MoreGameBtn")->Visible());
    game.moreGamesReady = false;
    game.Frame();
    EXPECT_FALSE(home.FindChild("_MoreGameBtn")->Visible());
}

TEST_F(MainWndTest, TheGiftTitleCountsDownOrOffersTheClaim)
{
    OnlineTime gift;
    Open();
    const auto now = static_cast<std::int64_t>(game.clock.LocalEpochSeconds());
    OnlineTime::Set_MaxTime(now);
    OnlineTime::OnUpdate(0);
    // The time left runs to the max time plus _DiffUp and is given in milliseconds, so a max time
    // of now - _DiffUp leaves exactly 0.
    OnlineTime::Set_MaxTime(now - OnlineTime::_DiffUp);
    OnlineTime::OnUpdate(0);
    ASSERT_EQ(OnlineTime::_ShowTime(), 0);
    // OnUpdate works out the time left; home copies it into the title in its own frame, so both
    // steps are needed.
    game.Frame();
    engine::GComponent* giftBtn = home.FindChildAs<engine::GComponent>("_LibaoBtn");
    EXPECT_EQ(TextOf(*giftBtn, "title"), "Claim");

    // 3723 seconds are 1 * 3600 + 2 * 60 + 3, hence 01:02:03, and 3723000 in milliseconds.
    OnlineTime::Set_MaxTime(now - OnlineTime::_DiffUp + 3723);
    OnlineTime::OnUpdate(0);
    ASSERT_EQ(OnlineTime::_ShowTime(), 3723000);
    game.Frame();
    EXPECT_EQ(TextOf(*giftBtn, "title"), "01:02:03");
}

TEST_F(MainWndTest, TheStarButtonsRedDotShowsAClaimableMilestone)
{
    Open();
    auto* star = Child("_StarBtn");
    EXPECT_EQ(Page(*star, "RedModel"), 0);
    // Closed and opened again so that home reads the new stars: 20 levels with one each make 20,
    // enough for a milestone.
    home.Close();
    game.Cleared(std::vector<int>(20, 1));
    Open();
    EXPECT_EQ(Page(*Child("_StarBtn"), "RedModel"), 1);

    // The star collection opens over home; once it closes home is shown again, refreshed.
    game.Tap(*Child("_StarBtn"));
    game.Run(600);
    ASSERT_NE(home.CollectStars(), nullptr);
    ASSERT_TRUE(home.CollectStars()->IsOpen());
    // Marks the milestone as collected in the save, without using the window's own buttons. Only
    // the refresh after the close can then turn the red dot off.
    GameParams::SetCollectStar(1, 20);
    home.CollectStars()->Close();
    game.Run(600);
    EXPECT_FALSE(home.CollectStars()->IsOpen());
    EXPECT_EQ(Page(*Child("_StarBtn"), "RedModel"), 0);
}

// --- The navigation bar

TEST_F(MainWndTest, ATabClosesHomeAndThenOpensItsScreen)
{
    struct Case {
        const char* tab;
        MessageId id;
        std::vector<int> ints;
    };
    const Case cases[] = {
        { "_ShopBtn", MessageId::OpenShopWnd, {} },
        { "_ChallengeBtn", MessageId::OpenChallengeWnd, {} },
        { "_PtBtn", MessageId::OpenSpecialPuzzleWnd, {} },
        { "_ThemeBtn", MessageId::OpenThemeWnd, { 0 } },
    };
    for (const Case& c : cases) {
        Open();
        // Cleared after opening, so the total of one below counts nothing but what the tab caused.
        game.log->Clear();
        engine::GObject* tab = home.FindChild(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        game.Tap(*tab);
        // Enough for home to close, while the screen in BarOnScreen is still closing after the
        // same time.
        game.Run(100);
        EXPECT_FALSE(home.IsOpen()) << c.tab;
        const auto sent = game.log->Of(c.id);
        ASSERT_EQ(sent.size(), 1u) << c.tab;
        EXPECT_EQ(sent[0].ints, c.ints) << c.tab;
        EXPECT_EQ(game.log->All().size(), 1u) << c.tab;
    }
}

// A screen with a close transition, showing the bar.
class BarOnScreen : public ::testing::Test {
protected:
    // The screen's opening is played out before the bar is added, and the log is cleared last, so
    // the tests start from an open screen on the home page with nothing logged.
    BarOnScreen()
    {
        uirun::AddTestPackage(game.resources);
        screen.Open();
        game.Run(400);
        engine::UIPackage::AddPackage("UI/PT");
        // The screen's content owns the component; the fixture keeps a plain pointer, valid as
        // long as the screen.
        barComponent = static_cast<engine::GComponent*>(
            screen.GetContent()->AddChild(engine::UIPackage::CreateObject("PT", "BottomBar")));
        barComponent->SetY(1120);
        bar = std::make_unique<BottomBar>(barComponent, &screen);
        bar->SetPage(2);
        game.log->Clear();
    }

    // Destruction runs backwards: first the bar, then the screen that owns its component, then the
    // run.
    homerun::HomeRun game;
    uirun::TestWnd screen { "WndTest", "Both" };
    engine::GComponent* barComponent = nullptr;
    std::unique_ptr<BottomBar> bar;
};

TEST_F(BarOnScreen, TheChosenScreenOpensOnlyOnceTheOwnerHasClosed)
{
    game.Tap(*barComponent->GetChild("_ShopBtn"));
    // The bar lets go of its owner as soon as the close begins, so a later page change cannot
    // close it a second time.
    EXPECT_EQ(bar->Owner(), nullptr);
    game.Tap(*barComponent->GetChild("_ThemeBtn")); // ignored: the closing screen takes no taps
    game.Run(100);
    EXPECT_TRUE(game.log->All().empty()) << "sent before the screen closed";
    // The close takes more than 100 and at most 500 in all; the message may go out only at its
    // end.
    game.Run(400);
    EXPECT_FALSE(screen.IsOpen());
    ASSERT_EQ(game.log->All().size(), 1u);
    EXPECT_EQ(game.log->All()[0].id, MessageId::OpenShopWnd);
    EXPECT_EQ(bar->CurrentPage(), 0);
}

TEST_F(BarOnScreen, APageChangeDuringTheCloseIsWhatOpens)
{
    // Set on the controller directly, because taps are ignored during the close. The first change
    // starts the close, the second just replaces the page, and the page is read when the close
    // ends: 4, so the themes open.
    barComponent->GetController("_Model")->SetSelectedIndex(1);
    barComponent->GetController("_Model")->SetSelectedIndex(4); // the owner is already closing: nothing more
    game.Run(500);
    ASSERT_EQ(game.log->All().size(), 1u);
    EXPECT_EQ(game.log->All()[0].id, MessageId::OpenThemeWnd);
    EXPECT_EQ(bar->CurrentPage(), 4);
}

TEST_F(MainWndTest, TheHomeTabOnHomeSendsNothing)
{
    Open();
    // The bar is already on page 2, so the tap changes no page and home is not closed. The empty
    // log also shows that opening home sends nothing.
    game.Tap(*home.FindChild("_HomeBtn"));
    game.Run(600);
    EXPECT_TRUE(home.IsOpen());
    EXPECT_EQ(home.Bar()->CurrentPage(), 2);
    EXPECT_TRUE(game.log->All().empty());
}

TEST_F(MainWndTest, TheTabTextsAreTranslated)
{
    Open();
    const std::pair<const char*, const char*> tabs[] = {
        { "_ShopBtn", "Shop" }, { "_ChallengeBtn", "Challenge" }, { "_HomeBtn", "Home" },
        { "_PtBtn", "Special" }, { "_ThemeBtn", "Themes" },
    };
    for (const auto& [tab, text] : tabs)
        EXPECT_EQ(home.FindChildAs<engine::GButton>(tab)->Title(), text) << tab;
}

TEST(BottomBarPages, AFirstPageOtherThanTheAssetsOpensTheOwnersScreenAgain)
{
    homerun::HomeRun game;
    engine::UIPackage::AddPackage("UI/PT");
    std::unique_ptr<engine::GComponent> component = engine::UIPackage::CreateObject("PT", "BottomBar");
    ASSERT_NE(component, nullptr);
    // The asset's own page is 2, but the bar reports NoPage until SetPage is first called.
    ASSERT_EQ(Page(*component, "_Model"), 2);
    BottomBar bar(component.get(), nullptr);
    EXPECT_EQ(bar.CurrentPage(), BottomBar::NoPage);
    // Page 3 differs from the asset's 2, so the controller changes and the message goes out at
    // once, there being no owner to wait for.
    bar.SetPage(3);
    EXPECT_EQ(bar.CurrentPage(), 3);
    EXPECT_EQ(game.log->Count(MessageId::OpenSpecialPuzzleWnd), 1);
    // Without an owner to close, later changes send nothing.
    game.log->Clear();
    bar.SetPage(0);
    EXPECT_TRUE(game.log->All().empty());
}

// --- The way home

TEST(EntryToHome, TheFirstEntryStartsLevelZeroAndLaterOnesOpenHome)
{
    homerun::HomeRun game;
    EntryMgr entry;
    // Has to come before the first OpenMainWnd, which the entry answers.
    entry.Init();
    MessageSender::Send<MessageId::OpenMainWnd>();
    const auto starts = game.log->Of(MessageId::StartLevel);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].ints, (std::vector<int> { 0, 0, 0 }));
    // The first entry goes straight into the level, so no home window has been made yet.
    EXPECT_EQ(entry.Main(), nullptr);

    MessageSender::Send<MessageId::OpenMainWnd>();
    ASSERT_NE(entry.Main(), nullptr);
    EXPECT_TRUE(entry.Main()->IsOpen());
    MainWnd* first = entry.Main();
    entry.Main()->Close();
    game.Run(600);
    MessageSender::Send<MessageId::OpenMainWnd>();
    // The same object is used again, so pointers to home stay valid across a close.
    EXPECT_EQ(entry.Main(), first); // kept and reopened
    EXPECT_TRUE(first->IsOpen());
    entry.Release();
}

} // namespace
