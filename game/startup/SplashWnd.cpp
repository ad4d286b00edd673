/*
 * Plays the splash and hands over to the game. OnShow starts the transition, its end sets
 * ShowDone, and Tick then asks each time whether the configuration is ready until StartGame runs.
 * ShowDone is the one flag that links these steps.
 */
#include "game/startup/SplashWnd.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/Timers.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"
#include "game/ui/LgeText.h"

#include <string>

void SplashWnd::SetAbOpen(bool open)
{
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->SetAbOpen(open);
}

bool SplashWnd::OnShow()
{
    SetAbOpen(true);
    engine::Transition* show = GetContent()->GetTransition("show");
    // Shared by both paths below: without a "show" transition it runs at once, since the game
    // could not start while ShowDone stays false.
    auto done = [this] {
        SetAbOpen(false);
        ShowDone = true;
    };
    if (show)
        show->Play(done);
    else
        done();
    return BaseWnd::OnShow();
}

void SplashWnd::ChangeLge()
{
    SetLgeText(FindChild("_NameLab"), GameNameKey);
    SetLgeText(FindChild("_LoadingLab"), LoadingKey);
}

bool SplashWnd::Tick(int ms)
{
    if (ShowDone && IsOpen()) {
        IMessageResult* ready = MessageSender::Send<MessageId::QueryConfigReady>();
        // No answer counts as not ready, so the next tick asks again.
        if (ready && ready->AsBool())
            StartGame();
    }
    return BaseWnd::Tick(ms);
}

void SplashWnd::StartGame()
{
    // Once: a close transition would keep the splash open for a few more frames.
    ShowDone = false;
    // Modules come first: LaunchPrompter, for one, takes LaunchPrompts only once its Init has
    // registered the handler.
    MessageSender::Send<MessageId::InitModules>();
    MessageSender::Send<MessageId::OpenMainWnd>();
    engine::Timers::CallLater(LaunchPromptDelaySeconds, [] { MessageSender::Send<MessageId::LaunchPrompts>(); });
    Close();
}

bool SplashWnd::OnClose()
{
    BaseWnd::OnClose();
    engine::UIPackage::RemovePackage(std::string("UI/") + PackageName);
    return true;
}
