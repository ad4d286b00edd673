/*
 * Plays the coin reward animation and tells the opener when it is over. Opening starts three
 * staggered flights and the "show" transition; each landing goes through Arrived, and the last one
 * answers the callback. Two flags, m_shown and m_arrived, record the two endings, which may come
 * in either order, and CloseWhenDone acts only when both are set. OnClose also calls Finish, which
 * covers a window closed early.
 */
#include "game/economy/ShowCoinWnd.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Timers.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageSender.h"
#include "game/ui/LgeText.h"

void ShowCoinWnd::Setup(BoolCallback callback, std::string title)
{
    m_callback = std::move(callback);
    m_title = std::move(title);
}

bool ShowCoinWnd::OnOpen()
{
    // Both flags are cleared because the same window object is opened again for later rewards.
    m_shown = false;
    m_arrived = false;
    MessageSender::PlaySfx(OpenSound);
    Fly("Good1", 1.3f, { 26, 25 }, false);
    Fly("Good2", 1.4f, { 26, 25 }, false);
    Fly("Good3", 1.5f, { 23, 25 }, true);
    if (engine::Transition* show = GetContent()->GetTransition("show")) {
        show->Play([this, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.expired())
                return;
            m_shown = true;
            CloseWhenDone();
        });
    } else {
        // Without the transition there is nothing to wait for, so the last arrival alone closes
        // the window.
        m_shown = true;
    }
    SetUiText(FindChild("title"), m_title);
    return BaseWnd::OnOpen();
}

void ShowCoinWnd::Fly(const char* name, float delay, engine::Vec2 size, bool last)
{
    engine::GObject* good = FindChild(name);
    if (!good) {
        // A missing last picture counts as arrived at once, since otherwise nothing would trigger
        // the callback; a missing earlier one is simply skipped.
        if (last)
            Arrived(true);
        return;
    }
    engine::GComponent* content = GetContent();
    // Converts the icon position into the parent's coordinates, then backs off half the picture's
    // size to centre it there. For a 100 by 80 picture and a local point of (300, 240), the target
    // is (250, 200).
    const engine::Vec2 target = good->Parent()->GlobalToLocal(CoinIconPos) - good->Size() * 0.5f;
    engine::Timers::CallLater(
        delay,
        [this, ref = good->WeakRef(), target, size, last] {
            engine::GObject* picture = ref.Get();
            if (!picture)
                return;
            picture->TweenMove(target, FlightSeconds)->OnComplete([this, last] { Arrived(last); });
            // Shrinking starts 0.4 s into the 0.6 s flight and lasts 0.2 s, so both end together.
            engine::Timers::CallLater(
                ShrinkDelay,
                [ref, size] {
                    // The scale is wanted size over own size: a picture 130 wide with a wanted
                    // width of 26 shrinks to 0.2.
                    if (engine::GObject* shrinking = ref.Get())
                        shrinking->TweenScale({ size.x / shrinking->Width(), size.y / shrinking->Height() },
                                              ShrinkSeconds)
                            ->OnComplete([ref] {
                                if (engine::GObject* gone = ref.Get())
                                    gone->SetVisible(false);
                            });
                },
                picture);
        },
        content);
}

void ShowCoinWnd::Arrived(bool last)
{
    MessageSender::PlaySfx(ArriveSound);
    MessageSender::Send<MessageId::Vibrate>(VibrateMs, VibrateAmplitude);
    PulseCoinIcon();
    if (!last)
        return;
    m_arrived = true;
    // The opener credits the coins inside this callback, so it has to run before CoinCount is read
    // for the refresh below.
    Finish();
    MessageSender::Send<MessageId::CoinsChanged>(MessageSender::CoinCount());
    CloseWhenDone();
}

void ShowCoinWnd::Finish()
{
    // The callback is taken out and the member cleared before the call, so a Finish reached again
    // from inside it, or later from OnClose, finds nothing to run.
    if (BoolCallback callback = std::move(m_callback)) {
        m_callback = nullptr;
        callback(true);
    }
}

void ShowCoinWnd::CloseWhenDone()
{
    if (m_shown && m_arrived)
        Close();
}

bool ShowCoinWnd::OnClose()
{
    const bool closed = BaseWnd::OnClose();
    // Closed early (by the player, or the game leaving): the opener still gets its answer.
    Finish();
    return closed;
}
