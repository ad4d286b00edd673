/*
 * Offers a returning player a rewarded video or a plain way on. A successful video leads through
 * OnVideoDone to the coin flight, whose end calls RewardLanded; that adds the coins and closes the
 * window.
 */
#include "game/startup/StopWindow.h"

#include "engine/ui/GLoader.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/ui/LgeText.h"

bool StopWindow::OnOpen()
{
    if (engine::GObject* proceed = FindChild("_ContinueBtn"))
        proceed->OnClick().Add([this](engine::EventContext&) { Close(); });
    if (engine::GObject* video = FindChild("_LookAdsBtn"))
        video->OnClick().Add([this](engine::EventContext&) {
            MessageSender::RequestVideo([this](bool success) { OnVideoDone(success); });
        });
    return BaseWnd::OnOpen();
}

void StopWindow::ChangeLge()
{
    SetLgeText(FindChild("_TipLab"), TipKey);
    SetLgeText(FindChild("_ContinueBtn"), ContinueKey);
    SetLgeText(FindChild("_LookAdsBtn"), FreeKey);
}

void StopWindow::OnVideoDone(bool success)
{
    // The result comes through a callback, so the window may have closed meanwhile; then nothing
    // is paid.
    if (!success || !IsOpen())
        return;
    // One reward per video: nothing on the window answers until it closes.
    BlockInput();
    // RewardLanded is passed along as the flight's closing action, so the coins are added there
    // and not here.
    IMessageResult* answer = MessageSender::Send<MessageId::FlyItem>(ScreenInfo::UsableCentre(), CoinIconPos,
                                                 Action([this] { RewardLanded(); }), CoinIcon, FlightStartScale,
                                                 std::string_view(), FlightCount, FlightCurveOffset);
    // No flight without the effects: the coins are added all the same.
    if (!answer)
        RewardLanded();
}

void StopWindow::RewardLanded()
{
    // Both ways of paying, with or without a flight, end here.
    MessageSender::Send<MessageId::AddCoins>(RewardCoins);
    Close();
}

bool StopWindow::OnClose()
{
    // The empty callback ignores the result: closing goes on without waiting for the ad.
    MessageSender::RequestInterstitial([](bool) {});
    return BaseWnd::OnClose();
}
