#pragma once
// ChallengeWnd (package "PT"): the daily challenge. Nine day buttons "1" to
// "9" show the cycle (DailyChallenge) and its rewards; "_OkBtn" starts
// today's challenge, or, once it is done ("_Model" 1), "_TimeBtn" counts
// down to local midnight, when the next day becomes playable while the window
// is open. Each day button:
//
//   "_Model"      0 later, 1 done, 2 today's
//   "_HasLibao"   the reward kind: 1 coins, 2 tips
//   "_CoinLab"    the reward value
//
// The challenge is a level of kind 2 (StartLevel with the day index,
// difficulty 0); its result is paid and recorded by the level-complete window.

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>

class BottomBar;
class Countdown;

class ChallengeWnd final : public BaseWnd {
public:
    static constexpr int BarPage = 1;
    static constexpr int KindChallenge = 2;
    static constexpr const char* TitleKey = "每日挑战!";
    static constexpr const char* NextKey = "下一个挑战";
    static constexpr const char* StartKey = "挑战";
    static constexpr const char* CycleKey = "连续完成{0}天，可获得一次奖励!";
    static constexpr const char* LevelKey = "第{0}关";

    ChallengeWnd();
    ~ChallengeWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ChallengeWnd"; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;
    // The back key goes home, as the home tab does.
    bool OnBackKey() override;

    // Reads the cycle and shows it.
    void Refresh();
    // Starts today's challenge.
    void Start();

    int DayIndex() const { return m_dayIndex; }
    bool DoneToday() const { return m_done; }
    std::int64_t TimeLeftMs() const { return m_timeLeftMs; }
    BottomBar* Bar() const { return m_bar.get(); }

private:
    void ShowDay(int day);

    std::unique_ptr<BottomBar> m_bar;
    std::unique_ptr<Countdown> m_countdown;
    int m_dayIndex = 0;
    bool m_done = false;
    std::int64_t m_timeLeftMs = 0;
    // Children of the content while it is open.
    std::array<engine::GComponent*, 9> m_days {};
    engine::Controller* m_model = nullptr;
    engine::GTextField* m_timeLab = nullptr;
};
