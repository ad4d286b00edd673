#pragma once
// IOpenAdProvider: whoever serves the app-open ad behind the platform bridge.
// On a phone the native side does; on the desktop the ads layer registers
// one (it lives above the bridge, so the bridge only knows this face of it).
// The newest live provider is the run's (ScopedCurrent); without one the
// bridge answers "no app-open ad" and shows nothing.

#include "engine/core/ScopedCurrent.h"

class IOpenAdProvider : public engine::ScopedCurrent<IOpenAdProvider> {
public:
    virtual ~IOpenAdProvider() = default;

    // Whether ShowOpenAd would show an ad now.
    virtual bool IsOpenAdAvailable() = 0;
    // Shows the loaded ad over the game; nothing when none is loaded.
    virtual void ShowOpenAd() = 0;
    // Starts loading the next ad unless one is loaded or loading.
    virtual void ReLoadOpenAds() = 0;
};
