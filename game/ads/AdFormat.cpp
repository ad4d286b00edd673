/*
 * Maps each ad format to its settings key.
 */
#include "game/ads/AdFormat.h"

std::string_view AdFormatKey(AdFormat format)
{
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::BigBanner: return "bigBanner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewardedInterstitial";
    case AdFormat::AppOpen: return "appOpen";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "";
}
