#pragma once
// SplashWnd: the first window of a run (package "SplashWnd"). When shown it
// plays its transition "show"; once that is over and QueryConfigReady
// answers yes, its tick starts the game: InitModules, OpenMainWnd, and
// LaunchPrompts 0.1 s later; then it closes and its package is removed.

#include "game/ui/BaseWnd.h"

class SplashWnd final : public BaseWnd {
public:
    static constexpr const char* PackageName = "SplashWnd";
    static constexpr float LaunchPromptDelaySeconds = 0.1f;
    static constexpr const char* GameNameKey = "图片拼图";
    static constexpr const char* LoadingKey = "加载中…";

    std::string _PkgName() const override { return PackageName; }
    std::string _WndName() const override { return "SplashWnd"; }
    bool Tick(int ms) override;
    bool OnClose() override;
    bool OnShow() override;
    void ChangeLge() override;

    // The "show" transition has played.
    bool ShowDone = false;

private:
    void StartGame();
    // The platform bridge's app-open ad switch (the ad may show while the splash plays).
    static void SetAbOpen(bool open);
};
