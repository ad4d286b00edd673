#pragma once
// MainScript: the component the app puts on the host object "main" at launch;
// everything else of the game is created from it. It owns the run's screen
// metrics and the AppRoot.
//
// One per run, its current one while it lives (ScopedCurrent).

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "game/core/IGameMain.h"
#include "game/core/ScreenInfo.h"
#include "game/platform/SDKUtils.h"

#include <memory>
#include <vector>

class AppRoot;

class MainScript final : public engine::Component, public IGameMain, public engine::ScopedCurrent<MainScript> {
public:
    // The host object's name is part of the contract: the platform bridge
    // reaches MainScript on the object of this name.
    static constexpr const char* HostName = "main";

    explicit MainScript(ScreenSizeSource screenSize);
    ~MainScript() override;

    void Start() override;
    // Regaining focus (never losing it) sends AppFocused.
    void OnFocus(bool hasFocus) override;

    // The platform's screen report: {screen width px, screen height px, top
    // inset px}. Fills ScreenInfo, then sends ShowSplash.
    void GameMain(const std::vector<int>& values) override;

    AppRoot* Root() const { return m_appRoot.get(); }

private:
    ScreenSizeSource m_screenSize;
    ScreenInfo m_screenInfo;
    std::unique_ptr<AppRoot> m_appRoot;
};
