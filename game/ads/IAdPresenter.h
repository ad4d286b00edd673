#pragma once
// IAdPresenter: where the simulated ad services show their ads: the game
// draws them itself, as house ads for its own features. Main thread only.

#include "game/ads/AdFormat.h"

#include <functional>

// What a house ad advertises.
enum class HouseAd { SpecialSeries, Themes, DailyChallenge };
inline constexpr int HouseAdCount = 3;

class IAdPresenter {
public:
    // `watched`: a rewarded ad played to its end (other formats: shown to their close).
    using Ended = std::function<void(bool watched)>;

    virtual ~IAdPresenter() = default;

    // Covers the game with a full-screen ad of `format`; `ended` runs once,
    // when the player has left it. False, and `ended` is dropped, when it
    // cannot show now (another full-screen ad is on screen).
    virtual bool ShowFullScreen(AdFormat format, HouseAd ad, Ended ended) = 0;

    // A banner place of its own for each banner view; shown or hidden there.
    virtual int AddBanner() = 0;
    virtual void ShowBanner(int banner, BannerPosition position, BannerSize size, HouseAd ad) = 0;
    virtual void HideBanner(int banner) = 0;
    virtual void RemoveBanner(int banner) = 0;

    // Once a frame, after the services' news: the banners take their places.
    virtual void Arrange() = 0;
};
