#pragma once
// AdUnitState: the one state machine every ad unit shares.
//
//   Idle       nothing loaded; the next poll whose retry timer has run out starts a load
//   Loading    a load was started (also when one was asked for and could not start)
//   Loaded     an ad is ready to show
//   Finished   a shown ad ended well; the next poll reports 1 and returns to Idle
//   Cancelled  a shown ad ended without its reward; the next poll reports 0 and returns to Idle

#include <cstdint>

enum class AdUnitState : std::int32_t { Idle = 0, Loading = 1, Loaded = 2, Finished = 3, Cancelled = 4 };
