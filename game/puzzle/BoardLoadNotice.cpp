/*
 * Drives the panel that covers the board while its picture loads or after loading has failed. Bind
 * keeps a weak reference to the panel, and the other methods reach it again through Panel(), so
 * they do nothing when no panel was found or it has since been destroyed. ShowLoading and
 * ShowFailed both go through Show, which picks the controller page, and Hide takes the panel away.
 * The turning mark runs on an endless tween, so each way out of the loading page has to stop it.
 */
#include "game/puzzle/BoardLoadNotice.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "game/core/MessageSender.h"
#include "game/ui/LgeText.h"

void BoardLoadNotice::Bind(engine::GComponent& content)
{
    engine::GObject* panel = content.GetChild("_LoadPanel");
    m_panel = panel && panel->AsComponent() ? panel->WeakRef() : engine::GObjectRef();
    if (engine::GComponent* bound = Panel()) {
        if (engine::GObject* home = bound->GetChild("_HomeBtn"))
            home->OnClick().Add([](engine::EventContext&) { MessageSender::Send<MessageId::LeaveLevel>(); });
        ChangeLge();
        bound->SetVisible(false);
    }
}

engine::GComponent* BoardLoadNotice::Panel() const
{
    engine::GObject* panel = m_panel.Get();
    return panel ? panel->AsComponent() : nullptr;
}

bool BoardLoadNotice::IsShown() const
{
    const engine::GComponent* panel = Panel();
    return panel && panel->Visible();
}

void BoardLoadNotice::ChangeLge()
{
    engine::GComponent* panel = Panel();
    if (!panel)
        return;
    SetLgeText(panel->GetChild("_DescLab"), LoadingKey);
    SetLgeText(panel->GetChild("_FailLab"), FailedKey);
    SetLgeText(panel->GetChild("_HomeBtn"), HomeKey);
}

void BoardLoadNotice::ShowLoading()
{
    Show(LoadingPage);
    engine::GComponent* panel = Panel();
    engine::GObject* mark = panel ? panel->GetChild("mark") : nullptr;
    if (!mark)
        return;
    engine::GTween::Kill(mark, false);
    mark->SetRotation(0.0f);
    // Repeat -1 turns without end. One turn takes 1.2 s, 300 degrees a second, and since 360 looks
    // like the 0 set above, the repeat shows no jump.
    mark->TweenRotate(360.0f, TurnSeconds)->SetRepeat(-1);
}

void BoardLoadNotice::ShowFailed() { Show(FailedPage); }

void BoardLoadNotice::Hide()
{
    engine::GComponent* panel = Panel();
    if (!panel)
        return;
    panel->SetVisible(false);
    // A turning mark keeps the frame dirty; an idle game draws nothing.
    if (engine::GObject* mark = panel->GetChild("mark"))
        engine::GTween::Kill(mark, false);
}

void BoardLoadNotice::Show(int page)
{
    engine::GComponent* panel = Panel();
    if (!panel)
        return;
    panel->SetVisible(true);
    if (engine::Controller* state = panel->GetController("state"))
        state->SetSelectedIndex(page);
    // ShowLoading calls Show before it starts its tween, and the other page must not leave an
    // earlier one turning out of sight.
    if (page != LoadingPage) {
        if (engine::GObject* mark = panel->GetChild("mark"))
            engine::GTween::Kill(mark, false);
    }
}
