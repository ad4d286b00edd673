#pragma once
// FlyingGift: the gift that crosses the play window now and then. Every
// CheckMs of frame time, if a rewarded video is ready (36), the gift button
// jumps to one of four start points and drifts to the matching end point over
// 13 to 19 whole seconds, rocking ("yao"). A click asks for the video (ShowRewardedVideo); when
// it pays out, the reward is 1 tip or 10 to 49 coins, with equal chance.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <array>
#include <functional>

class FlyingGift {
public:
    static constexpr float CheckMs = 360000.0f;
    static constexpr int PathCount = 4;
    static constexpr int RenderLayer = 8;
    // Reward kinds as the gift window takes them.
    static constexpr int TipReward = 1;
    static constexpr int CoinReward = 0;

    using RewardHandler = std::function<void(int kind, int amount)>;

    // Binds "_LibaoBtn" and the points "_Point1_1" .. "_Point4_2" of `content`.
    void Bind(engine::GComponent& content, RewardHandler onReward);
    // Counts frame time down; at zero the gift may fly.
    void Tick(int ms);
    void ShowGift();
    void OnLibao();

    float GiftTimer() const { return m_giftTimer; }
    engine::GButton* Button() const;

private:
    void Reward();

    engine::GObjectRef m_button;
    std::array<engine::Vec2, PathCount> m_starts {};
    std::array<engine::Vec2, PathCount> m_ends {};
    RewardHandler m_onReward;
    float m_giftTimer = CheckMs;
};
