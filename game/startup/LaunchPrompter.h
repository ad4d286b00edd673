#pragma once
// LaunchPrompter: the prompts at the start of a launch, on LaunchPrompts.
// n = "AutoFirst" (launches counted so far), then stored as n + 1.
//   n = 0                       nothing (the very first launch)
//   n odd, not rated (QueryRated)     ShowRateWnd with 1, one second later
//   otherwise (n + 1) % 5 == 1  OpenShareFriendWnd at once
// -> 1

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

class LaunchPrompter final : public MessageModule, public IModule {
public:
    static constexpr const char* LaunchCountKey = "AutoFirst";
    static constexpr float RatePromptDelaySeconds = 1.0f;

    void Init() override;
    void Release() override;

private:
    static void Prompt();
};
