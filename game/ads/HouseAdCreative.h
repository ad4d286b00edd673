#pragma once
// HouseAdCreative: what a house ad shows for each of the game's features it
// advertises: its picture, its icon and its two texts (source texts,
// translated where they are shown).

#include "game/ads/IAdPresenter.h"

struct HouseAdCreative {
    const char* art;      // a picture of package "PT" for the full-screen ad and the big banner
    const char* icon;     // a small picture of package "PT" for the banner strip
    const char* headline; // source text
    const char* body;     // source text

    static const HouseAdCreative& Of(HouseAd ad);
};
