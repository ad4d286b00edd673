#pragma once
// GameParams: the player's puzzle progress — cleared levels and their stars,
// the level, difficulty and kind being played, themes, hint tips, star
// milestones and the special puzzle series.
//
// Static-style API; the state belongs to the run in progress (a fresh run
// starts from the defaults until Init loads the save). Every change is written
// as it happens, buffered (PlayerPrefsMgr) or straight to the store, per key:
//
//   key                          form  written    read by Init  default
//   "_OpenMaxLvKey"              int   buffered   straight      0
//   "_KeyStarLv"                 map   buffered   buffered      {}
//   "_KeySpecialLv"              map   buffered   buffered      {}
//   "_KeyThemeBg"                map   buffered   buffered      {12: 2}
//   "_KeyThemeKuang"             map   buffered   buffered      {1: 2}
//   "_KeyOpenSpecialPuzzle"      map   straight   straight      {}
//   "_KeySpecialPuzzleRewards"   map   buffered   straight      {}
//   "KEY_FREE_TIP"               int   straight   straight      3
//   "_CollectStars1" .. "3"      map   straight   straight      {}
//
// Maps are stored as {"keys":[...],"values":[...]} in insertion order. A map
// whose stored text does not parse reads as its default; the text is kept
// under the key + ".bad" (see ProgressStorage).
//
// Messages sent: TaskProgress (a new furthest level), TipsChanged,
// QueryCoins (hints counted in coins), SpendCoins (a hint paid in coins).
// Main thread only.
//
// Sections: loading; current play; stars; special series; themes; tips; star collection.

#include "engine/core/ScopedCurrent.h"
#include "game/progress/OrderedIntMap.h"
#include "game/config/PtLevels.h"
#include "game/progress/ThemeCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

class GameParams : public engine::ScopedCurrent<GameParams> {
public:
    static constexpr int _TipCoin = 50;     // coins per hint when no free tip is left
    static constexpr int _LevelNum = 110;   // level pictures; normal level i shows picture (i mod 110) + 1
    static constexpr int DiffLevelCoin1 = 15; // clear rewards by difficulty
    static constexpr int DiffLevelCoin2 = 20;
    static constexpr int DiffLevelCoin3 = 25;
    static constexpr int DefaultFreeTips = 3;
    static constexpr int MilestoneStep = 20;  // star milestones are 20, 40, 60, ...

    // The special levels of each series (series index = position): 0..15, 16..20, ..., 41..45.
    static const std::vector<std::vector<int>>& _SpecialLevels();

    // --- Loading
    // Loads the level lists, then every key of the table above.
    static void Init();

    // --- Current play
    // Number of normal level lines loaded.
    static int _MaxLv();
    static std::uint16_t _CurLv();
    // A value that is not a level index (negative, or not below _MaxLv) stores
    // a random index below _MaxLv instead.
    static void Set_CurLv(int value);
    // Picture number of the current normal level, 1 to 110.
    static int _CurLvImg();
    // Kind of play: -1 normal level, -2 random-line level (daily challenge),
    // 0 or more the special level played.
    static std::int16_t _CurSpecialLv();
    static void Set_CurSpecialLv(std::int16_t value);
    // Difficulty: 0 normal, 1 hard, 2 expert.
    static std::uint8_t _CurStar();
    static void Set_CurStar(std::uint8_t value);
    // Highest cleared normal level index + 1; 0 before any clear.
    static std::uint16_t _OpenMaxLv();
    // Memory only, as the field is written by its owners; SetStar saves it.
    static void Set_OpenMaxLv(std::uint16_t value);
    // The picture of the current level once the play window loaded it.
    static std::shared_ptr<engine::Texture> _IconTex();
    static void Set_IconTex(std::shared_ptr<engine::Texture> texture);

    // --- Stars
    // Best stars of normal level `lv`; 0 if never cleared.
    static int GetStar(int lv);
    // Records a clear with `starNum` stars. Only a better result is saved; a new
    // furthest level also raises _OpenMaxLv and sends task progress
    // (CompleteLv, Daily_PlayGame, CompletePlayGame).
    static void SetStar(std::uint16_t v, int starNum);
    // Best stars of special level `lv`; if never cleared, `_defult` narrowed to a signed byte.
    static int GetSpecialStar(int lv, int _defult);
    // Records a special clear and recomputes every series' star sum.
    static void SetSpecialStar(int v, int starNum);
    // Number of normal levels whose best stars are at least `lv`.
    static int GetSumStar(int lv);

    // --- Special series (the one shown is set by the series windows)
    static int _MaxSpecialLv();
    static std::uint16_t _OpenSpecialMaxLv();
    static int _GameShowLvBegin();
    static void Set_GameShowLvBegin(int value);
    static int _GameShowPage();
    static void Set_GameShowPage(int value);
    static void SetSpecialMaxLv(int _Value);
    // Furthest open level of the series [_Begin, _Begin + _MaxNum): one past the
    // highest cleared level, never past the last; also becomes _CurSpecialLv.
    static void SetOpenSpecialMaxLv(int _Begin, int _MaxNum);
    // The series' stored star sum; -1 once its reward was taken; 0 if absent.
    static int GetSpecialPuzzleRewards(int key);
    static void DoneSpecialPuzzleRewards(int key);
    // Unlock value of series `k`; 0 (locked) if absent.
    static int GetOpenSpecialPuzzle(int k);
    static void SetOpenSpecialPuzzle(int k, int value);

    // --- Themes (status 1 owned, 2 owned and in use)
    static int GetThemeBg();
    static int GetThemeKuang();
    static void SetThemeBg(int key, int status);
    static void SetThemeKuang(int key, int status);
    static void AddThemeBg(int key, int status);
    static void AddThemeKuang(int key, int status);
    static int RandomThemeBg();
    static int RandomThemeKuang();
    static int OpenBgNum();
    static int OpenKuangNum();
    static const OrderedIntMap& _ThemeBg();
    static const OrderedIntMap& _ThemeKuang();

    // --- Tips
    // Free tips plus the hints the coin balance pays for.
    static int _TipNum();
    static int free_tip();
    static void SetTips(int rewardNum);
    // SetTips, with `alsoKey` = `alsoValue` written in the same transaction
    // (what is still owed of a claimed reward, so a crash cannot pay it twice).
    static void SetTips(int rewardNum, const std::string& alsoKey, int alsoValue);
    // Uses a free tip, or else spends _TipCoin coins (the caller checked _TipNum).
    static void UseTip(int v);

    // --- Star collection (tiers 1, 2, 3: levels with at least that many stars)
    // Whether any milestone of any tier is reached and not yet claimed.
    static bool CanClaimStar();
    // Whether milestone `_Num` of tier `v` was claimed (1, 2, anything else = 3).
    static bool GetCollectStar(int v, int _Num);
    static void SetCollectStar(int lv, int _Num);

    // The run's progress (the game's root makes it), current while it lives;
    // use the static API. It holds the run's level catalogue too.
    GameParams();

private:
    static GameParams& Self();
    static OrderedIntMap& CollectStars(int tier);
    static const char* CollectStarsKey(int tier);
    void InitCollectStar();
    void UpdateStarLv(int v);
    void UpdateSpecialStarLv(int v);
    void SetSpecialPuzzleRewards();

    std::uint16_t m_openMaxLv = 0;
    std::uint16_t m_curLv = 0;
    std::int16_t m_curSpecialLv = -1;
    std::uint8_t m_curStar = 0;
    OrderedIntMap m_starLv;
    OrderedIntMap m_specialStarLv;
    ThemeCollection m_themeBg;
    ThemeCollection m_themeKuang;
    OrderedIntMap m_openSpecialPuzzle;
    OrderedIntMap m_specialPuzzleRewards;
    int m_maxSpecialLv = 0;
    std::uint16_t m_openSpecialMaxLv = 0;
    int m_gameShowLvBegin = 0;
    int m_gameShowPage = 0;
    int m_freeTip = DefaultFreeTips;
    OrderedIntMap m_collectStars1;
    OrderedIntMap m_collectStars2;
    OrderedIntMap m_collectStars3;
    std::shared_ptr<engine::Texture> m_iconTex;
    PtLevels m_levels;
};
