#pragma once
// PlayerNameWnd (package "PT"): the player types the name the leaderboard
// shows into "_NameInput" (it has the keyboard from the start; at most 32
// characters); "_OkBtn" or Enter asks the services to take it. Taken: the
// window closes and `renamed` runs. Refused (an empty or unfit name) or not
// sent (no services): "_HintLab" says so and the window stays.

#include "game/core/Messages.h"
#include "game/ui/BaseWnd.h"

#include <string>

class ServicesSDK;

class PlayerNameWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "你的名字";
    static constexpr const char* PromptKey = "输入你的名字";
    static constexpr const char* HintKey = "最多32个字";
    static constexpr const char* EmptyKey = "请输入名字";
    static constexpr const char* RefusedKey = "现在无法改名，请换个名字或稍后再试";
    static constexpr const char* OkKey = "好的";

    PlayerNameWnd(ServicesSDK& sdk, Action renamed);
    ~PlayerNameWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "PlayerNameWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;

    // Asks the services to take what the input holds.
    void Submit();
    bool Waiting() const { return m_waiting; }

private:
    void ShowHint(const char* key);

    ServicesSDK& m_sdk;
    Action m_renamed;
    bool m_waiting = false;
    const char* m_hint = HintKey;
};
