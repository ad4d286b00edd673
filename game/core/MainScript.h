#pragma once
// MainScript: the component the app puts on the host object "main" at launch;
// everything else of the game is created from it. It owns the run's screen
// metrics and the AppRoot.
//
// One per run: the newest MainScript is the static instance until it is
// destroyed.

#include "engine/core/Component.h"
#include "game/core/ScreenInfo.h"
#include "game/platform/SDKUtils.h"

#include <memory>
#include <vector>

class AppRoot;

class MainScript final : public engine::Component {
public:
    // The host object's name is part of the contract: the platform bridge
    // reaches MainScript on the object of this name.
    static constexpr const char* HostName = "main";

    explicit MainScript(ScreenSizeSource screenSize);
    ~MainScript() override;

    static MainScript* Instance();

    void Start() override;
    // Regaining focus (never losing it) sends AppFocused.
    void OnFocus(bool hasFocus) override;

    // The platform's screen report: {screen width px, screen height px, top
    // inset px}. Fills ScreenInfo, then sends ShowSplash.
    void GameMain(const std::vector<int>& values);

    AppRoot* Root() const { return m_appRoot.get(); }

private:
    ScreenSizeSource m_screenSize;
    ScreenInfo m_screenInfo;
    std::unique_ptr<AppRoot> m_appRoot;
    MainScript* m_previous = nullptr;
};
