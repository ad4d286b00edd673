#pragma once
// IAdsStatus: the banners a window allows, as the mask of SetBannerMask.

#include <cstdint>

class IAdsStatus {
public:
    static constexpr std::uint8_t BannerTop = 1;
    static constexpr std::uint8_t BannerLargeTop = 2;
    static constexpr std::uint8_t BannerBottom = 4;
    static constexpr std::uint8_t BannerLargeBottom = 8;
    // "Whatever the window below allows": the window manager looks further down.
    static constexpr std::uint8_t BannerAsBelow = 255;

    virtual ~IAdsStatus() = default;
    virtual std::uint8_t _CanShowAdsBanner() const = 0;
};
