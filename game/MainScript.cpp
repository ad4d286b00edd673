#include "game/MainScript.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "game/AppRoot.h"
#include "game/core/MessageSender.h"
#include "game/platform/AutoBrightness.h"

MainScript::MainScript(ScreenSizeSource screenSize) : m_screenSize(std::move(screenSize)) {}

MainScript::~MainScript()
{
    // The modules go before the screen metrics they may read.
    m_appRoot.reset();
}

void MainScript::Start()
{
    // On the desktop the host object lives for the whole run; a single mouse
    // is the one finger, and SDL keeps the screen saver off while the game runs.
    // The UI root sets ScreenInfo's content scale when it lays out 720 x 1280.
    Host()->AddComponent(std::make_unique<AutoBrightness>());
    m_appRoot = std::make_unique<AppRoot>();
    m_appRoot->SetUp(*Host(), m_screenSize);
}

void MainScript::OnFocus(bool hasFocus)
{
    if (hasFocus)
        MessageSender::Send<MessageId::AppFocused>();
}

void MainScript::GameMain(const std::vector<int>& values)
{
    if (values.size() < 3) {
        engine::Log::Error("GameMain needs {screen width, screen height, top inset}");
        return;
    }
    const int inset = values[2];
    ScreenInfo::SetScreenWidth(values[0]);
    ScreenInfo::SetUsableHeight(values[1] - inset);
    ScreenInfo::SetUsableCentre({ScreenInfo::UiWidth() * 0.5f,
                                 ScreenInfo::UiUsableHeight() * 0.5f + inset / ScreenInfo::ContentScaleFactor()});
    MessageSender::Send<MessageId::ShowSplash>();
}
