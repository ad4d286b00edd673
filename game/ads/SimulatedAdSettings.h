#pragma once
// SimulatedAdSettings: how the two simulated ad services behave, from
// settings.json ("simulatedAds"): per format, the share of loads that get an
// ad (fill rate) and how long a load takes; how long a loaded ad stays good;
// and how the house ads play. A missing or malformed value keeps its default,
// which lets a player see ads.
//
//   "simulatedAds": { "online": true,
//     "primary":  { "fillRate": { "banner": 0.9, ... }, "latencyMs": { "banner": 400, ... },
//                   "expirySeconds": 3600 },
//     "fallback": { ... },
//     "houseAd":  { "interstitialCloseSeconds": 3, "rewardedSeconds": 5, "appOpenCloseSeconds": 2 } }

#include "game/ads/AdFormat.h"

#include <array>

struct SimulatedServiceSettings {
    std::array<double, AdFormatCount> fillRate {}; // 0 to 1
    std::array<double, AdFormatCount> latencySeconds {};
    double expirySeconds = 3600.0;

    double FillRate(AdFormat format) const { return fillRate[static_cast<int>(format)]; }
    double Latency(AdFormat format) const { return latencySeconds[static_cast<int>(format)]; }
};

struct SimulatedAdSettings {
    // Whether the device reaches the network: without it no service starts.
    bool online = true;
    SimulatedServiceSettings primary = Defaults(0.9, 0.8);
    SimulatedServiceSettings fallback = Defaults(0.6, 1.5);
    double interstitialCloseSeconds = 3.0; // until the close button shows
    double rewardedSeconds = 5.0;          // a rewarded video's length
    double appOpenCloseSeconds = 2.0;

    // The settings of the run (GameSettings); defaults where it says nothing.
    static SimulatedAdSettings FromGameSettings();

private:
    static SimulatedServiceSettings Defaults(double fillRate, double latencySeconds);
};
