#pragma once
// SpecialLevelWnd (package "PT"): the 5 levels of one special series (1 to
// 6) in "_List", with the series' stars on "bar" (out of 15) and its gift
// "_Libao". Entries render in order, and only entry 0 is open before its
// level is cleared; later levels are reached from the level-complete window,
// which plays on through the series:
//
//   level's stars   an open entry came before   entry
//   cleared (>= 0)  -                           open, "star" = its stars
//   never (-1)      no (entry 0)                open, no stars
//   never (-1)      yes                         "_Disable" 1, no tap
//
// An open entry opens the difficulty window for its level (kind 1); a level
// started there closes this window and the card window (CloseSpecialPuzzleWnd).
// The gift shows "show" when all 15 stars are in, and is disabled once the
// series reward was taken; the level-complete window pays that reward.

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <memory>

class DiffLevelWnd;

class SpecialLevelWnd final : public BaseWnd {
public:
    static constexpr int LevelCount = 5;
    static constexpr int SeriesStars = 15;

    SpecialLevelWnd();
    ~SpecialLevelWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "SpecialLevelWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    // Shows series `series`, whose first level is `first`, and makes it the
    // series of play (GameParams' shown page, first level and open level).
    void ShowSeries(int first, int series);

    int FirstLevel() const { return m_first; }
    int Series() const { return m_series; }
    DiffLevelWnd* Difficulty() const { return m_diffLevelWnd.get(); }
    engine::GList* List() const { return m_list; }

private:
    void RenderEntry(int index, engine::GObject* entry);
    void ChooseDifficulty(int level);
    void ShowStars();

    std::unique_ptr<DiffLevelWnd> m_diffLevelWnd;
    int m_first = 0;
    int m_series = 1;
    bool m_openEntrySeen = false;
    engine::GList* m_list = nullptr; // a child of the content while open
};
