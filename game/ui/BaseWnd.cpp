/*
 * Carries a window through building, showing, closing and teardown, with subclasses stepping in
 * through the virtual hooks. Open builds content only when there is none, then plays the open
 * transition and brings the window to the front. Close and CloseThen play the closing transition
 * and end in OnClose, which takes the window out of the manager. Whether it is open is read from a
 * weak reference to the content, while the plain child pointers are filled during Build and
 * dropped by ForgetChildren, since they are only valid with that content.
 */
#include "game/ui/BaseWnd.h"

#include "engine/core/Log.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/Timers.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/ui/LgeText.h"
#include "game/ui/WindowMgr.h"

#include <string>

BaseWnd::BaseWnd() = default;

BaseWnd::~BaseWnd()
{
    // A window going away with its module takes its content with it, so no
    // callback of the content can reach this object afterwards.
    if (WindowMgr* manager = WindowMgr::Current()) {
        if (manager->Contains(*this) || IsOpen())
            manager->Remove(*this);
    }
}

// --- Hooks ---

bool BaseWnd::SkipCloseTransition() { return false; }

bool BaseWnd::IsOpaque() { return true; }

bool BaseWnd::CloseOnBlank() { return true; }

std::uint8_t BaseWnd::_CanShowAdsBanner() const { return BannerBottom; }

void BaseWnd::Close()
{
    if (!IsOpen())
        return;
    EnsureOccluder();
    Transition->PlayClose([this] { OnClose(); }, SkipCloseTransition());
}

void BaseWnd::CloseThen(Action action)
{
    if (!IsOpen())
        return;
    // Also switches an occluder back on that UnblockInput had made untouchable.
    BlockInput();
    Transition->PlayClose(
        [this, action = std::move(action)] {
            // The window is taken down before the action runs, so an action that opens another
            // screen finds this one already closed.
            OnClose();
            if (action)
                action();
        },
        SkipCloseTransition());
}

bool BaseWnd::OnClose()
{
    // Makes a repeated call harmless: once the content is gone there is nothing to remove.
    if (IsOpen()) {
        if (WindowMgr* manager = WindowMgr::Current())
            manager->Remove(*this);
        // Removal deals with the content; this also drops the raw child pointers into it.
        SetContent(nullptr);
    }
    return true;
}

bool BaseWnd::OnHide() { return true; }

bool BaseWnd::Tick(int) { return false; }

void BaseWnd::OnCoinsChanged(int coins)
{
    if (!CoinBtn || !IsOpen())
        return;
    CoinBtn->SetTitle(std::to_string(coins));
    // Any loss pulses, and so does a gain of up to CoinPulseMaxGain: from 100, both 95 and 109
    // pulse but 110 does not. The test needs the old ShownCoins, which is overwritten only
    // afterwards.
    if (coins < ShownCoins || coins - ShownCoins <= CoinPulseMaxGain)
        PulseCoinIcon();
    ShownCoins = coins;
}

void BaseWnd::Opened() {}

void BaseWnd::SetupOpenTransitions()
{
    engine::GComponent* content = GetContent();
    Transition->SetOpen(0, content->GetTransition("up_in"));
    Transition->SetOpen(1, content->GetTransition("left_in"));
}

void BaseWnd::SetupCloseTransitions()
{
    engine::GComponent* content = GetContent();
    // The slot numbers must match those in SetupOpenTransitions: slot 0 comes in by "up_in" and
    // leaves by "down_out".
    Transition->SetClose(0, content->GetTransition("down_out"));
    Transition->SetClose(1, content->GetTransition("right_out"));
}

void BaseWnd::BindBottomPanel()
{
    if (!BtmPanel)
        return;
    CloseBtn = BtmPanel->GetChildAs<engine::GButton>("_CloseBtn");
    if (CloseBtn)
        CloseBtn->OnClick().Add([this](engine::EventContext& event) { OnCloseClick(&event); });
    // A window that refuses this gets no handler on "_Blank" at all, so OnBlankClick is not
    // reached from there.
    if (!CloseOnBlank())
        return;
    if (engine::GObject* blank = BtmPanel->GetChild("_Blank"))
        blank->OnClick().Add([this](engine::EventContext&) { OnBlankClick(); });
}

void BaseWnd::OnBlankClick() { OnCloseClick(nullptr); }

void BaseWnd::OnCloseClick(engine::EventContext*)
{
    // A second tap while the close waits changes nothing.
    if (PendingClose != 0 || !IsOpen())
        return;
    EnsureOccluder();
    // The id stays non-zero until the timer fires, which is what makes further calls return early.
    // ForgetChildren resets it too, so a wait cut short by another close does not leave the
    // rebuilt window unable to close.
    PendingClose = engine::Timers::CallLater(
        CloseDelaySeconds,
        [this] {
            PendingClose = 0;
            Close();
        },
        GetContent());
}

void BaseWnd::BindCoinButton() { BindCoinButtonOf(GetContent()->GetChildAs<engine::GButton>("_CoinBtn")); }

void BaseWnd::BindCoinButtonOf(engine::GButton* button)
{
    CoinBtn = button;
    if (!CoinBtn)
        return;
    CoinBtn->OnClick().Add([this](engine::EventContext&) { OnCoinButtonClick(); });
    // The label and the baseline for OnCoinsChanged start from the same count, so the first change
    // is measured against what the player sees.
    ShownCoins = MessageSender::CoinCount();
    CoinBtn->SetTitle(std::to_string(ShownCoins));
    CoinIcon = CoinBtn->GetChildAs<engine::GLoader>("icon");
    if (CoinIcon)
        CoinIconPos = CoinIcon->LocalToGlobal({ CoinIcon->Width() * 0.5f, CoinIcon->Height() * 0.5f });
}

bool BaseWnd::OnShow() { return true; }

bool BaseWnd::OnOpen()
{
    // Writes the texts at every opening. An override should find its children before calling this
    // base version, or its ChangeLge has nothing to write to.
    ChangeLge();
    return true;
}

void BaseWnd::OnBgIcon() {}

void BaseWnd::ChangeLge() {}

bool BaseWnd::OnBackKey()
{
    if (!IsOpen() || !TakesTouches())
        return false;
    // "_Blank" only counts where a tap on it would close the window.
    engine::GObject* blank = BtmPanel && CloseOnBlank() ? BtmPanel->GetChild("_Blank") : nullptr;
    if (!CloseBtn && !blank)
        return false;
    OnCloseClick(nullptr);
    return true;
}

// --- The rest ---

bool BaseWnd::IsOpen() const { return static_cast<bool>(m_content); }

engine::GComponent* BaseWnd::GetContent() const
{
    engine::GObject* content = m_content.Get();
    return content ? content->AsComponent() : nullptr;
}

void BaseWnd::SetContent(engine::GComponent* content)
{
    // Setting new content leaves the child pointers alone, as Build has already cleared them and
    // fills them afterwards.
    m_content = content ? content->WeakRef() : engine::GObjectRef();
    if (!content)
        ForgetChildren();
}

void BaseWnd::Open()
{
    if (!IsOpen() && !Build())
        return;
    Transition->Show([this] { Opened(); });
    // Opened() may have closed the window already.
    if (IsOpen())
        Show();
}

bool BaseWnd::Build()
{
    ForgetChildren();
    Transition = std::make_unique<WndTransition>();
    const std::string package = _PkgName();
    engine::UIPackage::AddPackage("UI/" + package);
    std::unique_ptr<engine::GComponent> built = engine::UIPackage::CreateObject(package, _WndName());
    WindowMgr* manager = WindowMgr::Current();
    if (!built || !manager) {
        if (!manager)
            engine::Log::Error("BaseWnd: no WindowMgr to open " + _WndName());
        return false;
    }
    // Ownership moves to the manager here, so only the returned pointer is used from now on.
    engine::GComponent* content = manager->Add(*this, std::move(built));
    if (!content)
        return false;
    // From here IsOpen() is true, which SetTitle and the hooks called below depend on.
    SetContent(content);
    // Found by path from the window layer ("ExitWindow/_OkBtn").
    content->SetName(_WndName());

    if (engine::GComponent* layer = content->Parent())
        content->SetSize(layer->Size());
    content->SetOpaque(IsOpaque());
    // The pivot serves as the anchor too, so the position set next is that of the window's centre.
    content->SetPivot({ 0.5f, 0.5f }, true);
    content->SetPosition(ScreenInfo::UsableCentre());

    // Has to follow the sizing and placing above, because it measures the global centre of the
    // coin icon once and later flights land there.
    BindCoinButton();
    if (engine::GObject* panel = content->GetChild("_BtmPanel")) {
        BtmPanel = panel->AsComponent();
        if (BtmPanel)
            Title = BtmPanel->GetChildAs<engine::GTextField>("title");
    }
    BindBottomPanel();
    SetupOpenTransitions();
    SetupCloseTransitions();
    BgIcon = content->GetChildAs<engine::GLoader>("_BgIcon");
    if (BgIcon)
        OnBgIcon();
    // Comes last so that an override finds the panel, title, buttons and transitions already
    // bound.
    OnOpen();
    return true;
}

void BaseWnd::ForgetChildren()
{
    CoinBtn = nullptr;
    CloseBtn = nullptr;
    BtmPanel = nullptr;
    Title = nullptr;
    PendingClose = 0;
    CoinIcon = nullptr;
    BgIcon = nullptr;
    m_occluder = {};
}

void BaseWnd::Show()
{
    engine::GComponent* content = GetContent();
    if (!content)
        return;
    content->SetVisible(true);
    // The last child is drawn on top: with 4 children the content moves to index 3.
    if (engine::GComponent* parent = content->Parent())
        parent->SetChildIndex(content, parent->NumChildren() - 1);
    OnShow();
}

void BaseWnd::Hide()
{
    if (engine::GComponent* content = GetContent())
        content->SetVisible(false);
    OnHide();
}

void BaseWnd::EnsureOccluder()
{
    engine::GComponent* content = GetContent();
    // An occluder that exists is kept, whatever its touch state, so there is at most one per
    // content.
    if (!content || m_occluder)
        return;
    std::unique_ptr<engine::GComponent> occluder = engine::UIPackage::CreateObject("UtilsPkg", "_Occlude");
    if (!occluder)
        return;
    // For content 1080 wide the x position is (1080 - 10000) * 0.5 = -4460, so it reaches from
    // -4460 to 5540.
    occluder->SetSize({ OccluderSize, OccluderSize });
    // Centred on the content, so it still covers the screen while the content slides.
    occluder->SetPosition({ (content->Width() - OccluderSize) * 0.5f, (content->Height() - OccluderSize) * 0.5f });
    m_occluder = content->AddChild(std::move(occluder))->WeakRef();
}

engine::GComponent* BaseWnd::Occluder() const
{
    engine::GObject* occluder = m_occluder.Get();
    return occluder ? occluder->AsComponent() : nullptr;
}

void BaseWnd::BlockInput()
{
    EnsureOccluder();
    if (engine::GComponent* occluder = Occluder())
        occluder->SetTouchable(true);
}

void BaseWnd::UnblockInput()
{
    // Makes the occluder if there is none, because a later EnsureOccluder would otherwise add one
    // that blocks. It stays a child of the content and only its touch state changes.
    EnsureOccluder();
    if (engine::GComponent* occluder = Occluder())
        occluder->SetTouchable(false);
}

bool BaseWnd::TakesTouches() const
{
    const engine::GComponent* occluder = Occluder();
    return !occluder || !occluder->Touchable();
}

bool BaseWnd::AcceptsInput()
{
    // Asking must not make the occluder: a new one blocks at once.
    engine::GComponent* occluder = Occluder();
    return !occluder || !occluder->Touchable();
}

void BaseWnd::SetTitle(std::string_view key)
{
    // Title points into the content, so it is used only while that is alive.
    if (Title && IsOpen())
        SetLgeText(Title, key);
}

void BaseWnd::SetTitleFormat(std::string_view key, const std::vector<std::string>& args)
{
    if (Title && IsOpen())
        SetLgeTextFormat(Title, key, args);
}

void BaseWnd::OnCoinButtonClick() { MessageSender::Send<MessageId::OpenShopWnd>(); }

engine::GObject* BaseWnd::FindChild(std::string_view name) const
{
    engine::GComponent* content = GetContent();
    return content ? content->FindDescendant(name) : nullptr;
}

void BaseWnd::PulseCoinIcon()
{
    if (!CoinIcon)
        return;
    engine::GLoader* icon = CoinIcon;
    // Stops a pulse still running, so that gains in quick succession do not leave two tweens
    // scaling one icon.
    engine::GTween::Kill(icon, false);
    // Growing and shrinking take 0.1 s each. The window may close in between, so the second half
    // reaches the icon through a weak reference.
    icon->TweenScale({ CoinPulseScale, CoinPulseScale }, CoinPulseSeconds)->OnComplete([ref = icon->WeakRef()] {
        if (engine::GObject* target = ref.Get())
            target->TweenScale({ 1.0f, 1.0f }, CoinPulseSeconds);
    });
}
