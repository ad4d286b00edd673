/*
 * Drives one ad unit's load state from a per-frame Poll and walks its list of ids when loads fail.
 * Derived classes supply the actual loading through hooks such as StartLoad.
 */
#include "game/ads/AdUnit.h"

AdUnit::AdUnit(std::vector<std::string> ids) : _Ids(std::move(ids)) {}

AdUnit::~AdUnit() = default;

void AdUnit::ApplyNews() { m_news->RunArrived(); }

// Returns 1 for a finished ad, 0 for a cancelled one and -1 otherwise. Going back to Idle reports
// each end once. News is applied first, so an end that has just arrived counts in this call.
int AdUnit::Poll(float deltaSeconds)
{
    ApplyNews();
    int result = -1;
    if (_State == AdUnitState::Finished) {
        _State = AdUnitState::Idle;
        result = 1;
    } else if (_State == AdUnitState::Cancelled) {
        _State = AdUnitState::Idle;
        result = 0;
    }
    if (_RetryTimer < 0.0f && _State == AdUnitState::Idle) {
        _RetryTimer = RetryDelay();
        Load(true);
        _State = AdUnitState::Loading;
    }
    _RetryTimer -= deltaSeconds;
    AfterPoll(result);
    return result;
}

int AdUnit::PollBoth(AdUnit& primary, AdUnit* fallback, float deltaSeconds)
{
    const int result = primary.Poll(deltaSeconds);
    if (result != -1 || !fallback)
        return result;
    return fallback->Poll(deltaSeconds);
}

void AdUnit::LoadCurrent()
{
    _State = AdUnitState::Loading;
    const bool inList = _IdIndex >= 0 && _IdIndex < static_cast<int>(_Ids.size());
    if (!LoadsById())
        StartLoad({});
    else if (inList && !_Ids[_IdIndex].empty())
        StartLoad(_Ids[_IdIndex]);
}

void AdUnit::LoadFirst()
{
    _IdIndex = 0;
    LoadCurrent();
}

// With two ids, the first failure loads the second id and the next one calls OnAllIdsFailed.
void AdUnit::LoadFailed()
{
    ++_IdIndex;
    if (_IdIndex < static_cast<int>(_Ids.size()))
        LoadCurrent();
    else
        OnAllIdsFailed();
}
