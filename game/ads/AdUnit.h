#pragma once
// AdUnit: one ad format of one ad service, as the mediation driver sees it.
// Every unit shares the state machine (AdUnitState), the retry rule and the
// way a result is reported: the service's events only hand their news to the
// unit's inbox (AdEventInbox), and the unit applies it on the main thread at
// its next poll, where it takes every decision.
//
// Poll, once a frame (Result: 1 a shown ad ended well, 0 it ended without
// its reward, -1 nothing to report):
//   1. apply the service's news;
//   2. Finished -> Idle, result 1; Cancelled -> Idle, result 0;
//   3. the retry timer below 0 and Idle: timer = RetryDelay, Load(from the
//      poll), then Loading, whatever Load did;
//   4. the timer counts the frame's time down (in every state);
//   5. the member's own checks (AfterPoll: expiry, the show watchdog).
// So the first load starts on the second poll after creation, and attempts are
// at least RetryDelay apart. A load that fails moves to the next identifier
// at once; after the last one the unit waits for the retry (OnAllIdsFailed).
// A unit with no identifiers, or an empty one, stays Loading and never loads;
// the fallback service's units name no identifier in their loads and use the
// list only to count attempts (LoadsById false).

#include "game/ads/AdEventInbox.h"
#include "game/ads/AdUnitState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdUnit {
public:
    static constexpr float BaseRetryDelay = 15.0f;
    static constexpr float RewardedRetryDelay = 20.0f;

    explicit AdUnit(std::vector<std::string> ids);
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    int Poll(float deltaSeconds);
    // A slot's poll: the primary unit first; the fallback (if any) only in a
    // frame where the primary has nothing to report.
    static int PollBoth(AdUnit& primary, AdUnit* fallback, float deltaSeconds);
    // `fromPoll` false: the game asked for it (a banner it wants shown).
    virtual void Load(bool fromPoll) = 0;
    virtual void Hide() {}
    virtual void Show() {}

    AdUnitState State() const { return _State; }
    float RetryTimer() const { return _RetryTimer; }
    bool ShowOnLoad() const { return _ShowOnLoad; }
    int IdIndex() const { return _IdIndex; }
    const std::vector<std::string>& Ids() const { return _Ids; }

protected:
    virtual float RetryDelay() const { return BaseRetryDelay; }
    // After the last identifier failed: back to Idle (banners also drop their ad).
    virtual void OnAllIdsFailed() { _State = AdUnitState::Idle; }
    // Starts a load with `id`; the unit is Loading by then.
    virtual void StartLoad(const std::string& id) = 0;
    virtual bool LoadsById() const { return true; }
    virtual void AfterPoll(int& result) {}

    // The news of the service: apply what arrived (the poll does it first).
    void ApplyNews();
    // A handler for a service event that runs `apply` on the main thread.
    std::function<void()> OnNews(std::function<void()> apply) { return AdEventInbox::Handler(m_news, std::move(apply)); }
    // The inbox itself, for handlers with arguments (any thread may post to it).
    const std::shared_ptr<AdEventInbox>& News() const { return m_news; }
    // Starts with the first identifier.
    void LoadFirst();
    // The load with the current identifier failed: the next one, or OnAllIdsFailed.
    void LoadFailed();
    // Starts the load of the current identifier, when there is one to load.
    void LoadCurrent();

    std::vector<std::string> _Ids;
    int _IdIndex = 0;
    AdUnitState _State = AdUnitState::Idle;
    float _RetryTimer = 0.0f;
    bool _ShowOnLoad = false;

private:
    std::shared_ptr<AdEventInbox> m_news = std::make_shared<AdEventInbox>();
};
