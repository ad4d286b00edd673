/*
 * Starts or shows a banner, noting the game's wish even during a load.
 */
#include "game/ads/BannerUnit.h"

void BannerUnit::Load(bool fromPoll)
{
    if (!fromPoll)
        _ShowOnLoad = true;
    if (_Ids.empty() || _State == AdUnitState::Loading)
        return;
    if (_State == AdUnitState::Idle)
        LoadFirst();
    else if (!fromPoll)
        Show();
}
