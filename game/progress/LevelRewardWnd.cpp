/*
 * Shows a coin reward and hands its payment to RewardFlight when the claim button is pressed.
 * SetValue puts the amount on record and sets m_owed, which tells Claim that the debt already
 * exists. ShowValue refreshes the texts whenever the amount or language changes.
 */
#include "game/progress/LevelRewardWnd.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/progress/RewardFlight.h"
#include "game/ui/LgeText.h"

namespace {

engine::Transition* TransitionOf(engine::GObject* object, const char* name)
{
    engine::GComponent* component = object ? object->AsComponent() : nullptr;
    return component ? component->GetTransition(name) : nullptr;
}

} // namespace

bool LevelRewardWnd::OnOpen()
{
    if (engine::GObject* claim = FindChild("_ClaimBtn"))
        claim->OnClick().Add([this](engine::EventContext&) { Claim(); });
    ShowValue();
    return BaseWnd::OnOpen();
}

void LevelRewardWnd::Opened()
{
    MessageSender::PlaySfx(OpenSound);
    // The animation may finish after the window is gone, so the weak pointer has to be tested
    // before IsOpen touches this.
    auto thenShowing = [this, alive = std::weak_ptr<int>(m_alive)] {
        if (alive.expired() || !IsOpen())
            return;
        if (engine::Transition* showing = GetContent()->GetTransition("showing"))
            showing->Play();
        if (engine::Transition* glow = TransitionOf(FindChild("_Libao"), "guang"))
            glow->Play(-1, 0.0f, {});
    };
    // Without a "show" transition the follow-up runs at once, so the later animations still play.
    if (engine::Transition* show = TransitionOf(FindChild("_Libao"), "show"))
        show->Play(thenShowing);
    else
        thenShowing();
}

void LevelRewardWnd::ChangeLge()
{
    SetLgeText(FindChild("title"), TitleKey);
    SetLgeText(FindChild("_ClaimBtn"), ClaimKey);
    ShowValue();
}

void LevelRewardWnd::SetValue(int num)
{
    m_rewardNum = num;
    // Record adds to the debt, so call this once per reward: a second SetValue(100) would make 200
    // owed while the window claims 100.
    PendingRewards::Record(RewardKind::Coins, num);
    m_owed = true;
    ShowValue();
}

void LevelRewardWnd::ShowValue()
{
    if (!IsOpen())
        return;
    const std::string amount = std::to_string(m_rewardNum);
    SetLgeTextFormat(FindChild("desc"), DescKey, { amount });
    if (engine::GObject* item = FindChild("_RewardItem"); item && item->AsComponent())
        SetUiText(item->AsComponent()->GetChild("title"), amount);
}

void LevelRewardWnd::Claim()
{
    if (!IsOpen())
        return;
    // Blocks further taps while the coins fly, before the payment is started.
    BlockInput();
    const int amount = m_rewardNum;
    auto landed = [this] { Close(); };
    RewardFlight::Path path { ScreenInfo::UsableCentre(), CoinIconPos, CoinIcon, "" };
    // Fly is for an amount SetValue has recorded; Start serves a claim made without SetValue,
    // using the default of 100.
    if (m_owed) {
        m_owed = false;
        RewardFlight::Fly(RewardKind::Coins, amount, path, m_alive, landed);
        return;
    }
    RewardFlight::Start(RewardKind::Coins, amount, path, m_alive, landed);
}
