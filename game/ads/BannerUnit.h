#pragma once
// BannerUnit: the load rule both services' banners share.
//
//   Load(fromPoll)  not from the poll: the game wants it shown (_ShowOnLoad).
//                   No identifiers, or Loading: nothing more. Idle: load the
//                   first identifier. Loaded and asked by the game: Show.

#include "game/ads/AdUnit.h"

class BannerUnit : public AdUnit {
public:
    void Load(bool fromPoll) final;

protected:
    BannerUnit(std::vector<std::string> ids, bool showOnLoad) : AdUnit(std::move(ids)) { _ShowOnLoad = showOnLoad; }
};
