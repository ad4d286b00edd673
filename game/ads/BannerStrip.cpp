/*
 * Holds one house banner as a UI component on a layer it does not own. Show records the wish and
 * fills in the ad, but the view stays invisible until Place gives it a spot. Conceal hides the
 * view and keeps the wish, while Hide drops both.
 */
#include "game/ads/BannerStrip.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/UIPackage.h"
#include "game/ads/HouseAdCreative.h"
#include "game/ads/HouseAdWnd.h"
#include "game/ui/LgeText.h"

BannerStrip::~BannerStrip()
{
    if (engine::GComponent* view = View())
        m_layer.RemoveChild(view);
}

engine::GComponent* BannerStrip::View() const
{
    engine::GObject* view = m_view.Get();
    return view ? view->AsComponent() : nullptr;
}

void BannerStrip::Show(BannerPosition position, BannerSize size, HouseAd ad)
{
    m_position = position;
    m_size = size;
    m_ad = ad;
    m_wanted = true;
    // A new position or ad reuses the view; only a new size needs another component. A missing
    // view, also after a failed build, is built again here.
    if (!View() || m_builtSize != size)
        Build();
    ChangeLge();
}

void BannerStrip::Build()
{
    if (engine::GComponent* old = View())
        m_layer.RemoveChild(old);
    m_view = {};
    m_builtSize = m_size;
    engine::UIPackage::AddPackage("UI/PT");
    std::unique_ptr<engine::GComponent> view = engine::UIPackage::CreateObject("PT", IsBig() ? "HouseBigBanner" : "HouseBanner");
    // The view reference is already empty at this point, so the other methods do nothing until a
    // later Show succeeds.
    if (!view)
        return;
    view->SetName(IsBig() ? "HouseBigBanner" : "HouseBanner");
    view->SetOpaque(true); // a tap on the ad reaches nothing under it
    view->SetVisible(false);
    m_view = m_layer.AddChild(std::move(view))->WeakRef();
}

// Works from the stored ad and size, so it can be repeated whenever the language changes.
void BannerStrip::ChangeLge()
{
    engine::GComponent* view = View();
    if (!view)
        return;
    const HouseAdCreative& creative = HouseAdCreative::Of(m_ad);
    if (auto* picture = view->GetChildAs<engine::GLoader>("_Art"))
        picture->SetURL(IsBig() ? creative.art : creative.icon);
    SetLgeText(view->GetChild("_Headline"), creative.headline);
    SetLgeText(view->GetChild("_AdTag"), HouseAdWnd::AdTagKey);
}

void BannerStrip::Hide()
{
    m_wanted = false;
    Conceal();
}

void BannerStrip::Place(engine::Vec2 at, float scale)
{
    engine::GComponent* view = View();
    if (!view)
        return;
    // The layer places strips every frame, so each property is set only when it differs.
    if (view->Position() != at)
        view->SetPosition(at);
    if (view->Scale().x != scale)
        view->SetScale({ scale, scale });
    if (!view->Visible())
        view->SetVisible(true);
}

void BannerStrip::Conceal()
{
    if (engine::GComponent* view = View(); view && view->Visible())
        view->SetVisible(false);
}
