// The whole game from launch: a returning player lands on home, sees the
// stars of the saved progress, and a level cell leads through the difficulty
// window into that level at the chosen difficulty.

#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "game/progress/GameParams.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/MainWnd.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include "game/screens/support/HomeRun.h"
#include "support/UiQuery.h"

#include <gtest/gtest.h>

namespace {

using ui_query::NewestWindow;

TEST(HomeFlow, HomeShowsTheSavedStarsAndACellStartsTheChosenDifficulty)
{
    // The save must be in the store before Start, as launch reads it. Levels 0 to 2 hold 3, 1 and
    // 2 stars and 3 is the furthest, so cells 0 to 3 are open and 4 is locked.
    uirun::GameRun run;
    run.store.SetString("lge", "English");
    run.store.SetInt("FirstLogin", 1);
    run.store.SetInt("_OpenMaxLvKey", 3);
    run.store.SetString("_KeyStarLv", R"({"keys":[0,1,2],"values":[3,1,2]})");
    run.Start();
    run.Run(2500);

    auto* home = dynamic_cast<MainWnd*>(NewestWindow());
    ASSERT_NE(home, nullptr) << "home is not the top window";
    const int rows = MainWnd::RowCount(GameParams::_MaxLv());
    // Level 0 is in the bottom row. A null here means the row is not rendered, so home did not
    // scroll down to it.
    engine::GObject* row = home->List()->GetItemObject(MainWnd::RowOf(0, rows));
    ASSERT_NE(row, nullptr) << "the first levels are not in view";
    const int stars[] = { 3, 1, 2, 0, 0 };
    for (int level = 0; level < 5; ++level) {
        auto* cell = row->AsComponent()->GetChildAs<engine::GButton>(std::to_string(level));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(homerun::Page(*cell, "_StarLv"), stars[level]) << level;
        EXPECT_EQ(homerun::Page(*cell, "_Status"), level <= 3 ? 1 : 0) << level;
    }

    run.Tap(*row->AsComponent()->GetChild("2"));
    run.Run(600);
    auto* diff = dynamic_cast<DiffLevelWnd*>(NewestWindow());
    ASSERT_NE(diff, nullptr) << "no difficulty window";
    // Two stars preselect Expert; tapping Hard shows that the choice reaches the game, not the
    // default.
    run.Tap(*diff->Item(1));
    run.Run(800);

    // Both windows are asked through their old pointers, so closing must not destroy them.
    EXPECT_FALSE(home->IsOpen());
    EXPECT_FALSE(diff->IsOpen());
    ASSERT_NE(NewestWindow(), nullptr);
    EXPECT_EQ(NewestWindow()->_WndName(), "GameWnd");
    EXPECT_EQ(GameParams::_CurLv(), 2);
    EXPECT_EQ(GameParams::_CurStar(), 1);
    // A main level leaves the special level at -1.
    EXPECT_EQ(GameParams::_CurSpecialLv(), -1);
}

} // namespace
