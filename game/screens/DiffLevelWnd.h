#pragma once
// DiffLevelWnd (package "PT"): the choice of difficulty before every level,
// shared by the main window, the special series and the player's own photos
// (a photo's "level" is its id). ShowLevel fills it for a level; a tap on a
// difficulty closes it, and once closed it starts the level
// (StartLevel with level, difficulty, kind) and calls the completion with
// true. Closing it by its close button or a tap outside starts nothing.
//
// The three buttons "_Item1" to "_Item3" by the stars of the level (the stored
// star count is the highest difficulty cleared + 1):
//   button   text   difficulty  locked when  preselected when  reward
//   _Item1   普通   0           never        stars = 0         15
//   _Item2   困难   1           stars <= 0   stars = 1         20
//   _Item3   专家   2           stars < 2    stars > 1         25
// Each button also shows the pieces the level's layout at that difficulty
// cuts ("pieces"), its "_Done" controller whether it was cleared there, and a
// locked one how it opens ("_LockLab": clear the level at the difficulty
// before). "_StarsLab" says what the stars count.

#include "engine/ui/Forward.h"
#include "game/progress/PhotoAlbum.h"
#include "game/ui/BaseWnd.h"

#include <array>
#include <functional>
#include <memory>

class DiffLevelWnd final : public BaseWnd {
public:
    using Completion = std::function<void(bool)>;

    static constexpr int DifficultyCount = 3;
    static constexpr int KindMain = 0;
    static constexpr int KindSpecial = 1;
    static constexpr int KindPhoto = PhotoAlbum::PlayKind;
    static constexpr const char* TitleKey = "关卡.{0}";
    static constexpr const char* PhotoTitleKey = "照片.{0}";
    static constexpr const char* RewardKey = "奖励[大]";
    static constexpr const char* StarsKey = "每完成一个难度获得一颗星";

    // The text key of a difficulty: "普通", "困难", "专家".
    static const char* DifficultyKey(int difficulty);
    // The coins a clear at `difficulty` earns.
    static int RewardCoins(int difficulty);
    static bool Locked(int difficulty, int stars);
    static bool Preselected(int difficulty, int stars);
    // The difficulty chosen before any tap: 0 for 0 stars, 1 for 1, else 2.
    static int DefaultDifficulty(int stars);
    // What a locked difficulty asks for: "" for normal, never locked.
    static const char* UnlockKey(int difficulty);

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "DiffLevelWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    // Fills the open window for `level` of the main series (kind 0), of a
    // special series (kind 1) or for the photo of id `level` (KindPhoto);
    // `callback` runs after the level was started.
    void ShowLevel(int level, int kind, Completion callback);
    // What a screen's level does: makes the screen's window once (`kept`),
    // opens it and fills it for `level`.
    static void OpenFor(std::unique_ptr<DiffLevelWnd>& kept, int level, int kind, Completion callback);

    int ChosenDifficulty() const { return m_difficulty; }
    bool Chosen() const { return m_chosen; }
    int Level() const { return m_level; }
    int Kind() const { return m_kind; }
    engine::GButton* Item(int difficulty) const;

private:
    void SetupItem(int difficulty, int stars);
    // The title and every text of the buttons, in the current language.
    void ShowTexts();
    int StarsOfLevel() const;
    void ShowTitle();
    void OnItemClick(int difficulty);
    int LayoutPieces(int difficulty) const;

    std::array<engine::GButton*, DifficultyCount> m_items {}; // children of the content while open
    int m_difficulty = 0;
    int m_level = 0;
    int m_stars = 0;
    bool m_chosen = false;
    int m_kind = KindMain;
    Completion m_callback;
};
