#pragma once
// InterVideoSlot: the rewarded interstitial of the primary service (no
// fallback).

#include "game/ads/InterstitialVideoAds.h"

class InterVideoSlot {
public:
    InterVideoSlot(IPrimaryAdService& service, std::vector<std::string> ids) : m_unit(service, std::move(ids)) {}

    int Poll(float deltaSeconds) { return m_unit.Poll(deltaSeconds); }
    bool IsReady() { return m_unit.IsReady(); }
    void Show() { m_unit.Show(); }

    InterstitialVideoAds& Unit() { return m_unit; }

private:
    InterstitialVideoAds m_unit;
};
