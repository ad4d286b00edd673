/*
 * Keeps the player's progress in memory and mirrors changes to ProgressStorage. The static calls
 * that touch state resolve the current instance through Self, so one must exist first, and Init
 * must run before saved values are visible. Setters for saved values change the member, then write
 * the whole map or number under its key, and some send a message afterwards. A clear enters
 * through SetStar or SetSpecialStar, which update the star map, the furthest open level and, for
 * special levels, the series sums. Star milestones are derived from the star map, and only the
 * claims are saved.
 */
#include "game/progress/GameParams.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "engine/core/Assert.h"
#include "game/core/MessageSender.h"
#include "game/progress/ProgressStorage.h"
#include "game/config/PtLevels.h"

#include <algorithm>
#include <limits>

namespace {

// These strings name entries in the player's save: after a rename, Init would look under the new
// name and fall back to the default.
constexpr const char* kOpenMaxLvKey = "_OpenMaxLvKey";
constexpr const char* kStarLvKey = "_KeyStarLv";
constexpr const char* kSpecialLvKey = "_KeySpecialLv";
constexpr const char* kThemeBgKey = "_KeyThemeBg";
constexpr const char* kThemeKuangKey = "_KeyThemeKuang";
constexpr const char* kOpenSpecialPuzzleKey = "_KeyOpenSpecialPuzzle";
constexpr const char* kSpecialPuzzleRewardsKey = "_KeySpecialPuzzleRewards";
constexpr const char* kFreeTipKey = "KEY_FREE_TIP";

constexpr int kBackgroundType = 1;
constexpr int kFrameType = 0;
constexpr int kDefaultBackground = 12;
constexpr int kDefaultFrame = 1;
// Stored in the same map as a series' star sum; it stays distinguishable because a sum of
// non-negative star counts cannot be -1.
constexpr int kRewardTaken = -1;

// Consecutive level numbers: Range(16, 5) gives 16, 17, 18, 19, 20.
std::vector<int> Range(int first, int count)
{
    std::vector<int> levels(count);
    for (int i = 0; i < count; ++i)
        levels[i] = first + i;
    return levels;
}

// Clamps instead of wrapping: -1 becomes 0, and 70000 becomes 65535, where a bare cast would give
// 4464.
std::uint16_t ToUint16(int value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0, int { std::numeric_limits<std::uint16_t>::max() }));
}

} // namespace

// Built on the first call and kept for the whole program, so callers may hold the reference. A
// series' position here is also its key in the saved rewards map, so reordering or inserting a
// series would attach saved sums and taken marks to the wrong one.
const std::vector<std::vector<int>>& GameParams::_SpecialLevels()
{
    static const std::vector<std::vector<int>> series {
        Range(0, 16), Range(16, 5), Range(21, 5), Range(26, 5), Range(31, 5), Range(36, 5), Range(41, 5),
    };
    return series;
}

GameParams::GameParams()
    : m_themeBg(kThemeBgKey, kBackgroundType, kDefaultBackground),
      m_themeKuang(kThemeKuangKey, kFrameType, kDefaultFrame)
{
}

GameParams& GameParams::Self()
{
    PUZZLE_ASSERT(Current(), "no progress store in this run: the game's root makes one (a test makes its own)");
    return *Current();
}

// --- Loading

void GameParams::Init()
{
    GameParams& p = Self();
    PtLevels::LoadTxt();
    // A stored number outside 0 to 65535 is clamped rather than wrapped when it goes into the
    // 16-bit field.
    p.m_openMaxLv = ToUint16(ProgressStorage::ReadInt(kOpenMaxLvKey, 0, StoreRoute::Straight));
    p.m_starLv = ProgressStorage::ReadMap(kStarLvKey, {}, StoreRoute::Buffered);
    p.m_specialStarLv = ProgressStorage::ReadMap(kSpecialLvKey, {}, StoreRoute::Buffered);
    p.m_themeBg.Load();
    p.m_themeKuang.Load();
    p.m_openSpecialPuzzle = ProgressStorage::ReadMap(kOpenSpecialPuzzleKey, {}, StoreRoute::Straight);
    p.m_specialPuzzleRewards = ProgressStorage::ReadMap(kSpecialPuzzleRewardsKey, {}, StoreRoute::Straight);
    p.m_freeTip = ProgressStorage::ReadInt(kFreeTipKey, DefaultFreeTips, StoreRoute::Straight);
    p.InitCollectStar();
}

void GameParams::InitCollectStar()
{
    // Each tier has its own map and key, so the same milestone number, say 20, can be claimed once
    // in each tier.
    m_collectStars1 = ProgressStorage::ReadMap(CollectStarsKey(1), {}, StoreRoute::Straight);
    m_collectStars2 = ProgressStorage::ReadMap(CollectStarsKey(2), {}, StoreRoute::Straight);
    m_collectStars3 = ProgressStorage::ReadMap(CollectStarsKey(3), {}, StoreRoute::Straight);
}

// --- Current play

int GameParams::_MaxLv() { return static_cast<int>(PtLevels::_LvUnit().size()); }

std::uint16_t GameParams::_CurLv() { return Self().m_curLv; }

void GameParams::Set_CurLv(int value)
{
    const int maxLv = _MaxLv();
    if (value < 0 || value >= maxLv) {
        // The random pick needs a current engine run; without one, an invalid index falls back to
        // level 0.
        engine::Runtime* run = engine::Runtime::Current();
        value = run ? run->GetRandom().Range(0, maxLv) : 0;
    }
    Self().m_curLv = ToUint16(value);
}

// The +1 makes picture numbers start at 1: level 109 shows picture 110, and level 110 wraps round
// to picture 1.
int GameParams::_CurLvImg() { return Self().m_curLv % _LevelNum + 1; }

std::int16_t GameParams::_CurSpecialLv() { return Self().m_curSpecialLv; }
void GameParams::Set_CurSpecialLv(std::int16_t value) { Self().m_curSpecialLv = value; }
std::uint8_t GameParams::_CurStar() { return Self().m_curStar; }
void GameParams::Set_CurStar(std::uint8_t value) { Self().m_curStar = value; }
std::uint16_t GameParams::_OpenMaxLv() { return Self().m_openMaxLv; }
void GameParams::Set_OpenMaxLv(std::uint16_t value) { Self().m_openMaxLv = value; }
std::shared_ptr<engine::Texture> GameParams::_IconTex() { return Self().m_iconTex; }
void GameParams::Set_IconTex(std::shared_ptr<engine::Texture> texture) { Self().m_iconTex = std::move(texture); }

// --- Stars

int GameParams::GetStar(int lv) { return Self().m_starLv.Find(lv).value_or(0); }

void GameParams::SetStar(std::uint16_t v, int starNum)
{
    GameParams& p = Self();
    // A missing entry is not the same as 0 stars: a first clear with 0 stars is still recorded and
    // can open the next level, although GetStar returns 0 in both cases. An equal or worse result
    // leaves here with nothing written or sent.
    if (const std::optional<int> best = p.m_starLv.Find(v); best && *best >= starNum)
        return;
    p.m_starLv.Set(v, starNum);
    p.UpdateStarLv(v);
}

// Expects the new stars to be in m_starLv already. The map is saved first because a better result
// on an old level must be kept even when nothing new opens. With m_openMaxLv at 5, improving level
// 2 stops at the check, while clearing level 5 raises it to 6, saves it and sends the three task
// messages.
void GameParams::UpdateStarLv(int v)
{
    ProgressStorage::WriteMap(kStarLvKey, m_starLv, StoreRoute::Buffered);
    if (m_openMaxLv >= v + 1)
        return;
    m_openMaxLv = ToUint16(v + 1);
    ProgressStorage::WriteInt(kOpenMaxLvKey, m_openMaxLv, StoreRoute::Buffered);
    for (TaskType task : { TaskType::CompleteLv, TaskType::Daily_PlayGame, TaskType::CompletePlayGame })
        MessageSender::Send<MessageId::TaskProgress>(task, 1, true);
}

int GameParams::GetSpecialStar(int lv, int _defult)
{
    // A recorded result comes back unchanged; only the fallback is narrowed, so -1 stays -1 but
    // 200 would become -56.
    if (const std::optional<int> best = Self().m_specialStarLv.Find(lv))
        return *best;
    return static_cast<std::int8_t>(_defult);
}

void GameParams::SetSpecialStar(int v, int starNum)
{
    GameParams& p = Self();
    const std::optional<int> best = p.m_specialStarLv.Find(v);
    if (!best || *best < starNum) {
        p.m_specialStarLv.Set(v, starNum);
        p.UpdateSpecialStarLv(v);
    }
    // Runs even when the result was no better, so the series sums are refreshed and written on
    // each special clear.
    p.SetSpecialPuzzleRewards();
}

void GameParams::UpdateSpecialStarLv(int v)
{
    ProgressStorage::WriteMap(kSpecialLvKey, m_specialStarLv, StoreRoute::Buffered);
    // m_openSpecialMaxLv is not saved; SetOpenSpecialMaxLv rebuilds it from the stars.
    // m_maxSpecialLv acts as an exclusive end: with 21, clearing level 20 first gives 21 and is
    // then cut back to 20.
    if (m_openSpecialMaxLv < v + 1) {
        m_openSpecialMaxLv = ToUint16(v + 1);
        // Never past the last level of the series shown (nor below 0 before one is shown).
        if (m_openSpecialMaxLv > m_maxSpecialLv - 1)
            m_openSpecialMaxLv = ToUint16(m_maxSpecialLv - 1);
    }
}

// Adds up each series from m_specialStarLv rather than adjusting the old sum, so repeated calls
// cannot count a level twice. Levels 16 to 18 cleared with 3, 3 and 2 stars give series 1 a sum of
// 8.
void GameParams::SetSpecialPuzzleRewards()
{
    const std::vector<std::vector<int>>& series = _SpecialLevels();
    for (int s = 0; s < static_cast<int>(series.size()); ++s) {
        int sum = 0;
        for (int level : series[s])
            sum += m_specialStarLv.Find(level).value_or(0);
        // An absent series yields an empty optional, which compares unequal to -1 and so gets its
        // first sum. A taken series keeps its -1, otherwise the next special clear would make its
        // reward look unclaimed.
        if (m_specialPuzzleRewards.Find(s) != kRewardTaken)
            m_specialPuzzleRewards.Set(s, sum);
    }
    ProgressStorage::WriteMap(kSpecialPuzzleRewardsKey, m_specialPuzzleRewards, StoreRoute::Buffered);
}

// Counts levels and does not add stars: with best results 1, 2 and 3, asking for 2 returns 2.
int GameParams::GetSumStar(int lv)
{
    const std::vector<OrderedIntMap::Entry>& entries = Self().m_starLv.Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [lv](const auto& e) { return e.value >= lv; }));
}

// --- Special series

int GameParams::_MaxSpecialLv() { return Self().m_maxSpecialLv; }
std::uint16_t GameParams::_OpenSpecialMaxLv() { return Self().m_openSpecialMaxLv; }
int GameParams::_GameShowLvBegin() { return Self().m_gameShowLvBegin; }
void GameParams::Set_GameShowLvBegin(int value) { Self().m_gameShowLvBegin = value; }
int GameParams::_GameShowPage() { return Self().m_gameShowPage; }
void GameParams::Set_GameShowPage(int value) { Self().m_gameShowPage = value; }
void GameParams::SetSpecialMaxLv(int _Value) { Self().m_maxSpecialLv = _Value; }

// Depends on the special stars being loaded. For begin 16 and count 5, clears on 16 and 18 open
// level 19; with no clears, or a count of 0, the result is 16 itself.
void GameParams::SetOpenSpecialMaxLv(int _Begin, int _MaxNum)
{
    GameParams& p = Self();
    const int end = _Begin + _MaxNum;
    int open = _Begin;
    // No stop at a gap: one past the highest cleared level counts.
    for (int b = _Begin; b < end; ++b) {
        if (p.m_specialStarLv.Contains(b) && b + 1 < end)
            open = b + 1;
    }
    p.m_openSpecialMaxLv = ToUint16(open);
    // The lower bound of 0 keeps a negative start from being read as one of the negative kinds of
    // play.
    p.m_curSpecialLv = static_cast<std::int16_t>(std::clamp(open, 0, int { std::numeric_limits<std::int16_t>::max() }));
}

int GameParams::GetSpecialPuzzleRewards(int key) { return Self().m_specialPuzzleRewards.Find(key).value_or(0); }

void GameParams::DoneSpecialPuzzleRewards(int key)
{
    GameParams& p = Self();
    // Replaces the sum for good: SetSpecialPuzzleRewards skips a series holding this mark.
    p.m_specialPuzzleRewards.Set(key, kRewardTaken);
    ProgressStorage::WriteMap(kSpecialPuzzleRewardsKey, p.m_specialPuzzleRewards, StoreRoute::Buffered);
}

int GameParams::GetOpenSpecialPuzzle(int k) { return Self().m_openSpecialPuzzle.Find(k).value_or(0); }

void GameParams::SetOpenSpecialPuzzle(int k, int value)
{
    GameParams& p = Self();
    p.m_openSpecialPuzzle.Set(k, value);
    ProgressStorage::WriteMap(kOpenSpecialPuzzleKey, p.m_openSpecialPuzzle, StoreRoute::Straight);
}

// --- Themes

int GameParams::GetThemeBg() { return Self().m_themeBg.InUseTheme(); }
// The background and frame calls come in pairs that use the same ThemeCollection method on two
// separate collections.
int GameParams::GetThemeKuang() { return Self().m_themeKuang.InUseTheme(); }
void GameParams::SetThemeBg(int key, int status) { Self().m_themeBg.Select(key, status); }
void GameParams::SetThemeKuang(int key, int status) { Self().m_themeKuang.Select(key, status); }
void GameParams::AddThemeBg(int key, int status) { Self().m_themeBg.Add(key, status); }
void GameParams::AddThemeKuang(int key, int status) { Self().m_themeKuang.Add(key, status); }
int GameParams::RandomThemeBg() { return Self().m_themeBg.GrantRandom(); }
int GameParams::RandomThemeKuang() { return Self().m_themeKuang.GrantRandom(); }
int GameParams::OpenBgNum() { return Self().m_themeBg.OwnedCount(); }
int GameParams::OpenKuangNum() { return Self().m_themeKuang.OwnedCount(); }
const OrderedIntMap& GameParams::_ThemeBg() { return Self().m_themeBg.Themes(); }
const OrderedIntMap& GameParams::_ThemeKuang() { return Self().m_themeKuang.Themes(); }

// --- Tips

int GameParams::_TipNum() { return Self().m_freeTip + MessageSender::CoinCount() / _TipCoin; }

int GameParams::free_tip() { return Self().m_freeTip; }

void GameParams::SetTips(int rewardNum)
{
    GameParams& p = Self();
    p.m_freeTip += rewardNum;
    ProgressStorage::WriteInt(kFreeTipKey, p.m_freeTip, StoreRoute::Straight);
    // Sent last, so a listener that asks for the tip count already gets the new one.
    MessageSender::Send<MessageId::TipsChanged>();
}

void GameParams::SetTips(int rewardNum, const std::string& alsoKey, int alsoValue)
{
    GameParams& p = Self();
    p.m_freeTip += rewardNum;
    // Both numbers go in one write; splitting it could save the tips while leaving the other key
    // at its old value.
    ProgressStorage::WriteIntsTogether({ { kFreeTipKey, p.m_freeTip }, { alsoKey, alsoValue } });
    MessageSender::Send<MessageId::TipsChanged>();
}

void GameParams::UseTip(int v)
{
    GameParams& p = Self();
    // Free tips go first. The coin path leaves m_freeTip and its saved value alone and returns
    // before the TipsChanged below.
    if (p.m_freeTip <= 0) {
        MessageSender::ChargeCoins(_TipCoin);
        return;
    }
    p.m_freeTip -= 1;
    ProgressStorage::WriteInt(kFreeTipKey, p.m_freeTip, StoreRoute::Straight);
    MessageSender::Send<MessageId::TipsChanged>();
}

// --- Star collection

bool GameParams::CanClaimStar()
{
    for (int tier = 1; tier <= 3; ++tier) {
        // Rounds down to the last milestone reached: 47 levels give 40, so 20 and 40 are checked.
        // Below 20 levels it is 0 and the inner loop does not run.
        const int reached = GetSumStar(tier) / MilestoneStep * MilestoneStep;
        for (int milestone = MilestoneStep; milestone <= reached; milestone += MilestoneStep) {
            if (!GetCollectStar(tier, milestone))
                return true;
        }
    }
    return false;
}

bool GameParams::GetCollectStar(int v, int _Num) { return CollectStars(v).Contains(_Num); }

void GameParams::SetCollectStar(int lv, int _Num)
{
    OrderedIntMap& claimed = CollectStars(lv);
    // The presence of the key is what marks a claim; the 1 is only a filler value. A repeated
    // claim changes nothing and skips the write.
    if (!claimed.Insert(_Num, 1))
        return;
    ProgressStorage::WriteMap(CollectStarsKey(lv), claimed, StoreRoute::Straight);
}

OrderedIntMap& GameParams::CollectStars(int tier)
{
    GameParams& p = Self();
    if (tier == 1)
        return p.m_collectStars1;
    if (tier == 2)
        return p.m_collectStars2;
    return p.m_collectStars3;
}

// Must choose tiers exactly as CollectStars does, or one tier's claims would be saved under
// another's key.
const char* GameParams::CollectStarsKey(int tier)
{
    if (tier == 1)
        return "_CollectStars1";
    if (tier == 2)
        return "_CollectStars2";
    return "_CollectStars3";
}
