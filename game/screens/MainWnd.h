#pragma once
// MainWnd (package "PT"): the home screen. A scrolling map of the main
// series' levels, the navigation bar on "_BottomBtn", and the buttons for the
// star collection, the tasks, the settings, the online gift, the furthest
// level and the other games, and the player's own photos ("_PhotosBtn").
// Every action is a message, or the difficulty window it keeps.
//
// Level list "_List": virtual, one row per 11 levels, rendered only in view.
// Row r of R rows holds levels (R - 1 - r) * 11 + i in its cells "0" to "10",
// so the top row holds the highest levels. A cell shows:
//   "_Status"  1 open (level <= _OpenMaxLv), 0 locked; only open cells take taps
//   "_StarLv"  the best stars, 0 to 3
//   "_Last"    1 on the furthest open level, which also shows the player's rank
//              in "_PhbLabel" and plays "show"
//
// Steps: OnOpen builds the bar; Opened (the window has no open transition,
// so it runs before the first OnShow) makes the gift countdown, sets up the
// list and wires the buttons; OnShow selects the home tab, writes the best
// level, the star red dot and refreshes and scrolls the list; Tick shows the
// other-games button while 26 says the list is ready and runs the gift
// countdown from OnlineTime; the tasks button shows a red dot while some task
// can be claimed (QueryClaimableTasks).

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <cstdint>
#include <memory>

class BottomBar;
class CollectStarsWnd;
class Countdown;
class DiffLevelWnd;

class MainWnd final : public BaseWnd {
public:
    static constexpr int CellsPerRow = 11;
    static constexpr const char* BestLevelKey = "Lv.{0}";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* RankPrefix = "No.";
    static constexpr const char* LogoKey = "图片拼图";
    static constexpr const char* PhotosKey = "我的照片";

    MainWnd();
    ~MainWnd() override;

    // Rows of the list for `maxLv` level lines: whole rows only.
    static int RowCount(int maxLv);
    // The level of cell `cell` in row `row` of `rows`, as the cells carry it.
    static std::uint16_t LevelOf(int row, int cell, int rows);
    // The row that shows `level` (0 when it lies beyond the last whole row).
    static int RowOf(int level, int rows);

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "MainWnd"; }
    bool OnOpen() override;
    void Opened() override;
    bool OnShow() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;
    // On the home screen the back key asks whether to leave the game.
    bool OnBackKey() override;

    BottomBar* Bar() const { return m_bar.get(); }
    DiffLevelWnd* DiffLevel() const { return m_diffLevelWnd.get(); }
    CollectStarsWnd* CollectStars() const { return m_collectStarsWnd.get(); }
    engine::GList* List() const { return m_list; }

private:
    void SetupList();
    void RefreshList();
    void RenderRow(int row, engine::GObject* item);
    void RenderCell(engine::GButton& cell, std::uint16_t level);
    void WireButtons();
    void OpenDiffLevel(int level);
    void OpenCollectStars();
    void UpdateGiftTitle();

    std::unique_ptr<BottomBar> m_bar;
    std::unique_ptr<DiffLevelWnd> m_diffLevelWnd;
    std::unique_ptr<CollectStarsWnd> m_collectStarsWnd;
    std::unique_ptr<Countdown> m_giftCountdown;
    bool m_setUp = false; // Opened's work is done for this build of the content
    // Children of the content, valid while open.
    engine::GList* m_list = nullptr;
    engine::GButton* m_bestLvBtn = nullptr;
    engine::GObject* m_moreGameBtn = nullptr;
    engine::Controller* m_redModel = nullptr;
    engine::Controller* m_taskRedModel = nullptr;
    engine::GTextField* m_giftTitle = nullptr;
};
