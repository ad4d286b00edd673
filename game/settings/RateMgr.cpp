/*
 * Decides when the rating window may appear and remembers that the store page was opened. Tick()
 * adds up play time, ShowRateWnd() weighs it together with the stored mark, and OpenStore() sets
 * that mark. Init() loads the mark, so it must run before the messages can be answered.
 */
#include "game/settings/RateMgr.h"

#include "game/core/MessageResults.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/platform/ISDKUtils.h"
#include "game/settings/GoodWindow.h"

RateMgr::RateMgr() = default;

RateMgr::~RateMgr() = default;

void RateMgr::Init()
{
    m_storeOpened = PlayerPrefsMgr::GetInt(OpenedStoreKey, 0) == 1;
    RegisterHandler<MessageId::ShowRateWnd>([this](IntMessage& m) {
        ShowRateWnd(m.Value);
        return IntResult::True();
    });
    RegisterHandler<MessageId::RateOpenStore>([this](SignalMessage&) {
        OpenStore();
        return IntResult::True();
    });
    RegisterHandler<MessageId::QueryRated>([this](SignalMessage&) { return BoolResult::Create(m_storeOpened); });
}

// The limit itself still counts: at exactly 360000 a tick of 16 gives 360016, and then the counter
// rests.
bool RateMgr::Tick(int ms)
{
    // Counting stops once past the limit: all that matters is being past it.
    if (!m_storeOpened && m_playTimeMs <= PlayTimeBeforeAskingMs)
        m_playTimeMs += ms;
    return true;
}

void RateMgr::ShowRateWnd(int always)
{
    // Only the value 1 skips both conditions. Otherwise 360000 ms is still too early and 360001 is
    // enough, provided the store was not opened. The handler answers 1 even when no window opens.
    if (always != 1 && (m_playTimeMs <= PlayTimeBeforeAskingMs || m_storeOpened))
        return;
    if (!m_window)
        m_window = std::make_unique<GoodWindow>();
    m_window->Open();
}

void RateMgr::OpenStore()
{
    // Set before the bridge is tried, and kept without one, so unforced prompts stop and
    // QueryRated answers true from here on.
    m_storeOpened = true;
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->JumpAppStore();
    PlayerPrefsMgr::SetInt(OpenedStoreKey, 1);
}
