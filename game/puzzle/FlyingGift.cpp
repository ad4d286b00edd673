/*
 * Sends a gift button across the window from time to time and pays a random reward for watching a
 * video. Tick counts frame time down and calls ShowGift when a video is ready; a click goes
 * through OnLibao to Reward, which hands the kind and amount to the handler given to Bind. Bind
 * must come first, since it supplies the button, the path points and the handler.
 */
#include "game/puzzle/FlyingGift.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageSender.h"
#include "game/ui/UIUtils.h"

#include <string>

namespace {

int RandomInt(int min, int maxExclusive)
{
    engine::Runtime* run = engine::Runtime::Current();
    // Without a runtime the minimum comes back, which makes the choices fixed: the first path, 13
    // seconds, and 10 coins.
    return run ? run->GetRandom().Range(min, maxExclusive) : min;
}

} // namespace

void FlyingGift::Bind(engine::GComponent& content, RewardHandler onReward)
{
    m_onReward = std::move(onReward);
    m_giftTimer = CheckMs;
    auto* button = content.GetChildAs<engine::GButton>("_LibaoBtn");
    m_button = button ? button->WeakRef() : engine::GObjectRef();
    for (int k = 0; k < PathCount; ++k) {
        // Names count from 1 and indices from 0: k = 2 reads "_Point3_1" and "_Point3_2".
        const std::string point = "_Point" + std::to_string(k + 1);
        if (engine::GObject* start = content.GetChild(point + "_1"))
            m_starts[k] = start->Position();
        if (engine::GObject* end = content.GetChild(point + "_2"))
            m_ends[k] = end->Position();
    }
    if (!button)
        return;
    UIUtils::SetRenderLayer(button, RenderLayer);
    button->OnClick().Add([this](engine::EventContext&) { OnLibao(); });
}

engine::GButton* FlyingGift::Button() const { return dynamic_cast<engine::GButton*>(m_button.Get()); }

void FlyingGift::Tick(int ms)
{
    m_giftTimer -= static_cast<float>(ms);
    // Flies only below zero: at 16 ms a frame, 22500 ticks bring 360000 down to exactly 0 and the
    // next one triggers.
    if (m_giftTimer >= 0.0f)
        return;
    // Restarts whether or not a video is ready, so a missed chance waits another full six minutes.
    m_giftTimer = CheckMs;
    if (MessageSender::VideoReady())
        ShowGift();
}

void FlyingGift::ShowGift()
{
    engine::GButton* button = Button();
    if (!button)
        return;
    const int k = RandomInt(0, PathCount);
    const float seconds = static_cast<float>(RandomInt(13, 20));
    // A flight still under way would go on moving the button after the jump to the new start.
    engine::GTween::Kill(button, false);
    button->SetPosition(m_starts[k]);
    button->TweenMove(m_ends[k], seconds);
    if (engine::Transition* rock = button->GetTransition("yao"))
        rock->Play();
}

void FlyingGift::OnLibao()
{
    // The gift may be gone by the time the video ends; the reward goes through the window's handler.
    MessageSender::RequestVideo([this, alive = m_button](bool paid) {
        if (paid && alive)
            Reward();
    });
}

void FlyingGift::Reward()
{
    const bool tip = RandomInt(0, 2) == 1;
    // The upper bound is exclusive, so coins run from 10 to 49.
    const int amount = tip ? 1 : RandomInt(10, 50);
    if (m_onReward)
        m_onReward(tip ? TipReward : CoinReward, amount);
}
