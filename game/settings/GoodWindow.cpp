/*
 * Lets the player pick a star count and turns it into a store visit or a feedback mail. The count
 * is not a field: ChooseStars() stores it as the selected page of the "_Tab" controller, and
 * Stars() reads it back for the button label and for Send(). RateMgr answers the store message and
 * SettingMgr the feedback one.
 */
#include "game/settings/GoodWindow.h"

#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/settings/RateMgr.h"
#include "game/ui/LgeText.h"

#include <string>

bool GoodWindow::OnOpen()
{
    for (int star = 1; star <= StarCount; ++star) {
        if (engine::GObject* button = FindChild(std::to_string(star)))
            button->OnClick().Set([this, star](engine::EventContext&) { ChooseStars(star); });
    }
    if (engine::GObject* send = FindChild("_GoodBtn"))
        send->OnClick().Set([this](engine::EventContext&) { Send(); });
    return BaseWnd::OnOpen();
}

void GoodWindow::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_DescLab"), AskKey);
    SetLgeText(FindChild("_DescLab2"), CruelKey);
    SetLgeTextFormat(FindChild("_Desc1"), PleaseKey, { "\n" });
    SetLgeText(FindChild("_Desc2"), ThanksKey);
    SetLgeText(FindChild("_DescLab3"), LoveKey);
    // The label depends on the stars chosen, so a language change in mid-rating keeps the right
    // one of the two texts.
    SetLgeText(FindChild("_GoodBtn"), Stars() == StarCount ? RateInStoreKey : RateKey);
}

engine::Controller* GoodWindow::Tab() const
{
    // On the panel, whose texts show its pages; on the window itself otherwise.
    if (engine::Controller* tab = BtmPanel ? BtmPanel->GetController("_Tab") : nullptr)
        return tab;
    engine::GComponent* content = GetContent();
    return content ? content->GetController("_Tab") : nullptr;
}

// Page 0 means no star chosen; a missing controller gives the same 0, which Send() treats as
// feedback.
int GoodWindow::Stars() const
{
    engine::Controller* tab = Tab();
    return tab ? tab->SelectedIndex() : 0;
}

void GoodWindow::ChooseStars(int stars)
{
    if (!IsOpen())
        return;
    if (engine::Controller* tab = Tab())
        tab->SetSelectedIndex(stars);
    // Every button is set, not just the tapped one: going from 5 stars to 3 keeps 1 to 3 selected
    // and clears 4 and 5.
    for (int star = 1; star <= StarCount; ++star) {
        if (auto* button = FindChildAs<engine::GButton>(std::to_string(star)))
            button->SetSelected(star <= stars);
    }
    SetLgeText(FindChild("_GoodBtn"), stars == StarCount ? RateInStoreKey : RateKey);
}

void GoodWindow::Send()
{
    // Close() covers the window at once: a second tap cannot send again.
    if (!IsOpen())
        return;
    // Read before Close(), because the count lives in the window's own controller.
    const int stars = Stars();
    // Written for either outcome, before the message goes out. RateMgr reads this key in Init(),
    // so its mark for this run does not follow from this write.
    if (engine::Runtime* run = engine::Runtime::Current())
        run->Store().SetInt(RateMgr::OpenedStoreKey, 1);
    if (stars == StarCount)
        MessageSender::Send<MessageId::RateOpenStore>();
    else
        MessageSender::Send<MessageId::SendFeedback>();
    Close();
}
