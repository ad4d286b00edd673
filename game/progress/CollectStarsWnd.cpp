#include "game/progress/CollectStarsWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/UIPackage.h"
#include "game/config/Localization.h"
#include "game/progress/GameParams.h"
#include "game/progress/RewardFlight.h"
#include "game/ui/LgeText.h"

namespace {

std::string MarkerName(int milestone) { return "_Mark" + std::to_string(milestone); }

void SetModel(engine::GComponent* libao, CollectStarsWnd::MarkerState state)
{
    if (engine::Controller* model = libao ? libao->GetController("_Model") : nullptr)
        model->SetSelectedIndex(static_cast<int>(state));
}

engine::GComponent* LibaoOf(engine::GComponent* marker)
{
    engine::GObject* libao = marker ? marker->GetChild("_LibaoCom") : nullptr;
    return libao ? libao->AsComponent() : nullptr;
}

} // namespace

bool CollectStarsWnd::OnOpen()
{
    if (engine::GObject* close = GetContent()->GetChild("_CloseBtn"))
        close->OnClick().Add([this](engine::EventContext&) { Close(); });
    m_scrollers.clear();
    for (int tier = 1; tier <= 3; ++tier)
        BuildTier(tier);
    return BaseWnd::OnOpen();
}

bool CollectStarsWnd::OnClose()
{
    const bool closed = BaseWnd::OnClose();
    m_scrollers.clear();
    if (m_onClosed)
        m_onClosed();
    return closed;
}

bool CollectStarsWnd::OnBackKey()
{
    if (!IsOpen() || !TakesTouches())
        return false;
    Close();
    return true;
}

void CollectStarsWnd::ChangeLge() { SetLgeText(FindChild("_TitleLab"), TitleKey); }

void CollectStarsWnd::BuildTier(int tier)
{
    engine::GObject* bar = FindChild("_Bar" + std::to_string(tier));
    engine::GComponent* panel = Panel(tier);
    if (!bar || !panel) {
        m_scrollers.push_back(nullptr);
        return;
    }
    const int sum = GameParams::GetSumStar(tier);
    if (engine::GObject* fill = panel->GetChild("bar_v"))
        fill->SetSize({ fill->Width(), _StarUnit * static_cast<float>(sum) });
    SetUiText(FindChild("_Label" + std::to_string(tier)),
              Localization::Format(LabelFormats[tier - 1], { std::to_string(sum), std::to_string(TotalShown) }));

    float scrollTarget = 0.0f;
    bool found = false;
    for (int slot = 1; slot < _SlotCount; ++slot) {
        float markerTarget = -1.0f;
        AddMarker(*panel, tier, slot, sum, markerTarget);
        if (!found && markerTarget >= 0.0f) {
            scrollTarget = markerTarget;
            found = true;
        }
    }
    AddFiller(*panel);
    panel->SetSize({ panel->Width(), _TopOffset + _SlotCount * MarkerSpacing + FillerSize });
    auto scroller = std::make_unique<engine::PanelScroller>(*bar, *panel);
    scroller->ScrollTo(scrollTarget);
    m_scrollers.push_back(std::move(scroller));
}

engine::GComponent* CollectStarsWnd::AddMarker(engine::GComponent& panel, int tier, int slot, int sum,
                                               float& scrollTarget)
{
    const int milestone = MilestoneStep * slot;
    std::unique_ptr<engine::GComponent> made = engine::UIPackage::CreateObject("PT", "标点" + std::to_string(tier));
    if (!made)
        return nullptr;
    made->SetName(MarkerName(milestone));
    SetUiText(made->GetChild("title"), std::to_string(milestone));
    const float y = MarkerSpacing * static_cast<float>(slot) + _TopOffset;
    made->SetPosition({ MarkerX, y });
    auto* marker = static_cast<engine::GComponent*>(panel.AddChildAt(std::move(made), 0));

    engine::GComponent* libao = LibaoOf(marker);
    if (!libao)
        return marker;
    SetUiText(libao->GetChild("_Coinlab"), _TierCoinTexts[tier - 1]);
    SetLgeText(libao->GetChild("_DescLab"), ClaimedKey);
    if (sum < milestone) {
        SetModel(libao, MarkerState::Ahead);
    } else if (GameParams::GetCollectStar(tier, milestone)) {
        SetModel(libao, MarkerState::Claimed);
    } else {
        SetModel(libao, MarkerState::Claimable);
        scrollTarget = y - ScrollMargin;
        if (engine::GObject* claim = libao->GetChild("_ClaimBtn")) {
            SetLgeText(claim, ClaimKey);
            claim->SetData(milestone);
            libao->SetData(tier);
            claim->OnClick().Add([this, tier, milestone](engine::EventContext&) { Claim(tier, milestone); });
        }
    }
    return marker;
}

void CollectStarsWnd::AddFiller(engine::GComponent& panel)
{
    std::unique_ptr<engine::GComponent> filler = engine::UIPackage::CreateObject("PT", "null");
    if (!filler)
        return;
    filler->SetSize({ FillerSize, FillerSize });
    filler->SetPosition({ MarkerX, _TopOffset + _SlotCount * MarkerSpacing });
    panel.AddChildAt(std::move(filler), 0);
}

void CollectStarsWnd::Claim(int tier, int milestone)
{
    // A milestone pays once, however fast the taps come.
    if (GameParams::GetSumStar(tier) < milestone || GameParams::GetCollectStar(tier, milestone))
        return;
    GameParams::SetCollectStar(tier, milestone);
    engine::GComponent* marker = Marker(tier, milestone);
    RewardFlight::Path path;
    path.to = CoinIconPos;
    path.target = CoinIcon;
    if (engine::GObject* claim = LibaoOf(marker) ? LibaoOf(marker)->GetChild("_ClaimBtn") : nullptr) {
        path.from = claim->LocalToGlobal({ claim->Width() * 0.5f, claim->Height() * 0.5f });
        claim->SetTouchable(false);
    }
    engine::GObjectRef markerRef = marker ? marker->WeakRef() : engine::GObjectRef();
    RewardFlight::Start(RewardKind::Coins, _TierCoins[tier - 1], path, m_alive, [markerRef] {
        if (engine::GObject* landedOn = markerRef.Get())
            SetModel(LibaoOf(landedOn->AsComponent()), MarkerState::Claimed);
    });
}

engine::GComponent* CollectStarsWnd::Marker(int tier, int milestone) const
{
    engine::GComponent* panel = Panel(tier);
    engine::GObject* marker = panel ? panel->GetChild(MarkerName(milestone)) : nullptr;
    return marker ? marker->AsComponent() : nullptr;
}

float CollectStarsWnd::ScrollY(int tier) const
{
    const auto index = static_cast<std::size_t>(tier - 1);
    return index < m_scrollers.size() && m_scrollers[index] ? m_scrollers[index]->ScrollY() : 0.0f;
}

engine::GComponent* CollectStarsWnd::Panel(int tier) const
{
    engine::GObject* bar = FindChild("_Bar" + std::to_string(tier));
    engine::GComponent* barComponent = bar ? bar->AsComponent() : nullptr;
    engine::GObject* panel = barComponent ? barComponent->GetChild("_Panel") : nullptr;
    return panel ? panel->AsComponent() : nullptr;
}
