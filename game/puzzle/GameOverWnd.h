#pragma once
// GameOverWnd (package "PT"): the level-complete window. It records the stars
// of the level, shows the finished picture in the player's frame and
// background with the stars and the reward, and offers the ways on: next,
// home, share. PuzzleGame creates it on LevelCompleted, keeps it and
// calls Open() for every solved level.
//
//   kind of play (_CurSpecialLv)   stars saved by     "_NextBtn"            "_UpPanel" _Model
//   -1 normal level                SetStar            ClaimAndNext "下一关"   0
//   -2 daily challenge             -                  ClaimAndHome "完成"     0 (home, share hidden)
//   >= 0 special level             SetSpecialStar     by the series sum:
//        series reward taken (-1)                     ClaimAndHome "完成"     2
//        series now complete                          ClaimAndHome "完成"     2, LevelRewardWnd (100) 1 s later
//        otherwise                                    ClaimAndNext "下一关"   1
//   -3 the player's own photo      PhotoAlbum         by the photo's stars:
//        below expert, or a later photo in the album  ClaimAndNext "下一关"   0
//        otherwise                                    ClaimAndHome "完成"     0
//
// "Next" of a photo plays it at the next difficulty until it is cleared at
// expert, then the next photo of the album; "home" of a photo goes back to
// the "My photos" window.
//
// A claim blocks input, flies the reward from "icon" to the coin counter and
// pays it when the last item lands (coins with AddCoins, tips with SetTips). The
// claim is saved before the flight starts, so a game closed during the flight
// still pays it at the next start (RewardFlight, PendingRewards). Home leaves
// the level (LeaveLevel: the finished board goes, the home screen opens); after
// a daily challenge the challenge window opens over it. A daily challenge's
// reward is today's of the challenge cycle, which records it as played
// (DailyChallenge).

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <functional>
#include <memory>
#include <string>

class LevelRewardWnd;

namespace engine {
class Texture;
} // namespace engine

class GameOverWnd final : public BaseWnd {
public:
    static constexpr const char* DoneKey = "完成[大]";
    static constexpr const char* NextKey = "下一关";
    static constexpr const char* FinishKey = "完成";
    static constexpr const char* HomeKey = "主页[大]";
    static constexpr const char* ShareKey = "分享";
    static constexpr const char* WinSound = "PT-胜利";
    static constexpr const char* CoinIconUrl = "ui://PT/zhuans";
    static constexpr const char* TipIconUrl = "ui://PT/tishi";
    static constexpr int SeriesReward = 100;
    static constexpr float SeriesRewardDelay = 1.0f; // seconds
    static constexpr int InterstitialFromLevel = 5;  // asked for on closing once _OpenMaxLv is above it

    GameOverWnd();
    ~GameOverWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "GameOverWnd"; }
    bool IsOpaque() override { return false; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;

    int _Reward() const { return m_reward; }
    int _SeriesStars() const { return m_seriesStars; }
    const std::string& _RewardIcon() const { return m_rewardIcon; }
    // The series reward window, once the window opened it.
    LevelRewardWnd* RewardWnd() const { return m_levelReward.get(); }

    void ClaimAndHome();
    void ClaimAndNext();

private:
    enum class NextAction { Next, Home };
    enum class Play { Normal, Challenge, Special, Photo };

    static Play KindOfPlay();
    void BindButtons();
    void RecordNormalClear();
    void RecordSpecialClear();
    void RecordPhotoClear();
    // The photo "next" plays after the photo just cleared, or 0 for none.
    static int NextPhoto();
    void SetNext(NextAction action, const char* key);
    void PlayVictoryEffects();
    void ShowFrame();
    void ShowBg();
    void ShowPicture();
    void ShowStars();
    void ShowReward();
    void OpenSeriesReward(int series);
    void StartFlight(std::function<void()> landed);
    void AfterHomeFlight();
    void AfterNextFlight();
    void CloseAndGoNext();
    static void GoNext();
    engine::GComponent* UpPanel() const;
    void SetUpPanelPage(const char* controller, int page);
    bool RewardIsTips() const;

    std::shared_ptr<engine::Texture> m_picture; // the solved picture shown, while the content lives
    int m_reward = 0;
    int m_seriesStars = 0;
    std::string m_rewardIcon = CoinIconUrl;
    NextAction m_nextAction = NextAction::Next;
    Play m_play = Play::Normal;
    bool m_claimed = false; // one claim per opening, however the taps come
    std::unique_ptr<LevelRewardWnd> m_levelReward;
    // Flights and delayed calls outlive the content; they check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
