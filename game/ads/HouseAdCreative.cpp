/*
 * Looks up the pictures and texts of a house ad.
 */
#include "game/ads/HouseAdCreative.h"

namespace {

// Rows must follow HouseAd's values, because Of indexes with the value unchecked.
constexpr HouseAdCreative kCreatives[HouseAdCount] = {
    { "ui://PT/ad_series", "ui://PT/nav_special",
      "全新特别拼图", "可爱的动物和美丽的风景，一整套等你来拼！" }, // i18n
    { "ui://PT/ad_themes", "ui://PT/nav_themes",
      "装扮你的拼图", "漂亮的相框和背景，随心搭配！" }, // i18n
    { "ui://PT/ad_challenge", "ui://PT/nav_challenge",
      "每日挑战", "每天一幅新拼图，赢取额外奖励！" }, // i18n
};

} // namespace

const HouseAdCreative& HouseAdCreative::Of(HouseAd ad) { return kCreatives[static_cast<int>(ad)]; }
