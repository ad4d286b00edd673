#pragma once
// SpecialPuzzleWnd (package "PT"): the seven special series as cards. Card
// "_Item0" is the baby animals (16 levels, always open; its "_OkBtn" opens
// the animal window); cards "_Item1" to "_Item6" are the series of 5 levels,
// which the special-puzzle table may lock (row s + 1 of series s):
//
//   _Condition  unlock value v       card "_Model"   a tap
//   1 (coins)   v <= 0               1               "_BuyBtn" (price _Value): spend, v = 1
//   2 (videos)  v < _Value           2               "_LookAdsBtn" ("v/_Value"): a rewarded
//                                                    video; when it pays, v + 1
//   otherwise, or unlocked           0 (open)        the card opens the series' levels
//
// Too few coins shows "not enough coins"; a video that does not pay changes
// nothing. Each card shows the first picture of its series.

#include "engine/ui/Forward.h"
#include "game/screens/PictureThumbnails.h"
#include "game/ui/BaseWnd.h"

#include <memory>

class AnimalWindow;
class BottomBar;
class SpecialLevelWnd;

class SpecialPuzzleWnd final : public BaseWnd {
public:
    static constexpr int SeriesCount = 7; // the animals (0) and the series 1 to 6
    static constexpr int AnimalLevels = 16;
    static constexpr int SeriesLevels = 5;
    static constexpr int BarPage = 3;
    static constexpr int ConditionCoins = 1;
    static constexpr int ConditionVideos = 2;
    static constexpr const char* TitleKey = "特别拼图[大]";
    static constexpr const char* NameKey = "火烈鸟";
    static constexpr const char* StartKey = "立即开始";
    static constexpr const char* AnimalsKey = "动物宝宝主题";
    static constexpr const char* PuzzlesKey = "{0}个拼图";
    static constexpr const char* FramesKey = "{0}个特殊框架";

    SpecialPuzzleWnd();
    ~SpecialPuzzleWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "SpecialPuzzleWnd"; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;
    // The back key goes home, as the home tab does.
    bool OnBackKey() override;

    // The first special level of series s (1 to 6): 16, 21, ..., 41.
    static int FirstLevel(int series) { return series * SeriesLevels + 11; }
    // The name key of series s (1 to 6): "花卉", "海洋", ...
    static const char* SeriesNameKey(int series);
    // The picture of the first level of series s (0: the first animal).
    static std::string FirstPicture(int series);

    // Card of series s (1 to 6), set up again from the table and the unlock value.
    void SetupCard(int series);
    void OpenSeries(int series);
    void OpenAnimals();

    BottomBar* Bar() const { return m_bar.get(); }
    SpecialLevelWnd* Levels() const { return m_levelWnd.get(); }
    AnimalWindow* Animals() const { return m_animalWnd.get(); }

private:
    void SetupCards();
    void BuyWithCoins(int series);
    void BuyWithVideo(int series);
    engine::GComponent* Card(int series) const;

    std::unique_ptr<BottomBar> m_bar;
    std::unique_ptr<SpecialLevelWnd> m_levelWnd;
    std::unique_ptr<AnimalWindow> m_animalWnd;
    PictureThumbnails m_pictures;
    // Videos answer after the content may be gone; they check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
