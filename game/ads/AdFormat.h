#pragma once
// The kinds of ads the ad services serve, and where and how large a banner is.

#include <string_view>

enum class AdFormat { Banner, BigBanner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int AdFormatCount = 6;

enum class BannerPosition { Top, Bottom };

// Adaptive: the screen's width, a strip; MediumRectangle: the big banner;
// Standard: the fallback service's fixed strip.
enum class BannerSize { Adaptive, MediumRectangle, Standard };

// The format's name in settings.json ("banner", "bigBanner", ...).
std::string_view AdFormatKey(AdFormat format);
