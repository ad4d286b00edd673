/*
 * Wires the two buttons of the quit dialog to their actions. The "_OkBtn" click goes through
 * OnOkClick to a request for an interstitial, and Quit runs from that request's callback.
 */
#include "game/startup/ExitWindow.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GObject.h"
#include "game/core/MessageSender.h"
#include "game/ui/LgeText.h"

namespace {

void Quit()
{
    if (engine::Runtime* run = engine::Runtime::Current())
        run->RequestQuit();
}

} // namespace

bool ExitWindow::OnOpen()
{
    // A button that is not found is skipped; the window still opens.
    if (engine::GObject* no = FindChild("_NoBtn"))
        no->OnClick().Add([this](engine::EventContext&) { Close(); });
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Add([this](engine::EventContext&) { OnOkClick(); });
    return BaseWnd::OnOpen();
}

void ExitWindow::ChangeLge() { SetLgeText(FindChild("_DescLab"), QuestionKey); }

void ExitWindow::OnOkClick()
{
    MessageSender::RequestInterstitial([](bool shown) {
        // The event counts ads that were really shown; quitting does not depend on it.
        if (shown)
            MessageSender::TrackEvent("ExitAds", "点击ok按钮");
        Quit();
    });
}
