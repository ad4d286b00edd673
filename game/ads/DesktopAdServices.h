#pragma once
// DesktopAdServices: the mediation driver of the desktop build, with what it
// talks to there: the house-ad presenter, the two simulated ad services
// (settings.json "simulatedAds", seeded from the run's seed), the consent
// question (ConsentPrompt), the app-open ad behind the platform bridge, and
// the ad configuration ("ads"). With a stepped clock (headless, tests) the
// services' events of a frame have all arrived before the frame goes on.

#include "game/ads/VtUtilsAds.h"

#include <memory>

class DesktopAdServices {
public:
    static std::unique_ptr<VtUtilsAds> MakeDriver();
};
