#pragma once
// AnalyticsMgr: turns the analytics messages into events of the analytics
// service (AnalyseUtils); none of them answers.
//
//   AnalyticsEvent (name, value)   an event with that value
//   AnalyticsLevelStart (level)    "level_start", the level as decimal text
//   AnalyticsLevelFail (level)     "level_fail"
//   AnalyticsLevelDone (level)     "level_done"
//
// Without the service (a run that made none) the events are dropped.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

class AnalyticsMgr final : public MessageModule, public IModule {
public:
    void Init() override;
    void Release() override { ClearHandlers(); }
};
