/*
 * Keeps the numbered banner strips on a layer of the UI root and fits them around the game's
 * windows. Show and Hide only record what is wanted of a strip; Arrange then does the placing, in
 * two passes: the first finds which edges need room and resizes the windows' layer, the second
 * puts each strip in its place. The layer belongs to the UI root and is reached through a weak
 * reference, so the methods cope with it being gone.
 */
#include "game/ads/BannerLayer.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GRoot.h"
#include "game/ads/BigBannerPlacement.h"
#include "game/config/LanguageMgr.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <algorithm>

namespace {

constexpr float kWidth = engine::GRoot::kDesignWidth;
constexpr float kHeight = engine::GRoot::kDesignHeight;
// Pictures this large are backgrounds or dims, not something to keep clear.
constexpr float kBackdropArea = 0.5f * kWidth * kHeight;

// Transforms two opposite corners and sorts them, so the rectangle keeps a positive size even if a
// negative scale swaps the corners.
engine::RectF GlobalRect(const engine::GObject& object)
{
    const engine::Vec2 a = object.LocalToGlobal({ 0.0f, 0.0f });
    const engine::Vec2 b = object.LocalToGlobal(object.Size());
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y) };
}

// Components are looked into, except those the player uses as one thing.
bool IsWhole(engine::GObject& object)
{
    return !object.AsComponent() || dynamic_cast<const engine::GButton*>(&object) ||
           dynamic_cast<const engine::GList*>(&object) || dynamic_cast<const engine::GProgressBar*>(&object);
}

void CollectObstacles(engine::GObject& object, std::vector<engine::RectF>& out)
{
    // Hidden or nearly transparent objects are skipped together with everything inside them.
    if (!object.IsShown() || object.Alpha() < 0.05f)
        return;
    if (!IsWhole(object)) {
        for (const auto& child : object.AsComponent()->Children())
            CollectObstacles(*child, out);
        return;
    }
    const engine::RectF rect = GlobalRect(object);
    // Objects without area block nothing. The upper limit, half the design area, applies to
    // buttons and lists as well as pictures.
    if (rect.w * rect.h > 0.0f && rect.w * rect.h < kBackdropArea)
        out.push_back(rect);
}

} // namespace

BannerLayer::BannerLayer()
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return;
    auto layer = std::make_unique<engine::GComponent>();
    layer->SetName("BannerLayer");
    layer->SetSize({ kWidth, kHeight });
    m_layer = root->AddChild(std::move(layer))->WeakRef();
}

BannerLayer::~BannerLayer()
{
    // The strips go first: each holds a reference to the layer and removes its view from it when
    // destroyed. Reserving nothing then gives the windows' layer its full size back.
    m_strips.clear();
    Reserve(0.0f, 0.0f);
    if (engine::GComponent* layer = Layer()) {
        if (engine::GComponent* parent = layer->Parent())
            parent->RemoveChild(layer);
    }
}

engine::GComponent* BannerLayer::Layer() const
{
    engine::GObject* layer = m_layer.Get();
    return layer ? layer->AsComponent() : nullptr;
}

int BannerLayer::Add()
{
    // The number is handed out even without a layer. Show, Hide and Remove then find no strip
    // under it and do nothing, so callers need no check.
    const int banner = m_next++;
    if (engine::GComponent* layer = Layer())
        m_strips[banner] = std::make_unique<BannerStrip>(*layer);
    return banner;
}

void BannerLayer::Show(int banner, BannerPosition position, BannerSize size, HouseAd ad)
{
    if (auto found = m_strips.find(banner); found != m_strips.end())
        found->second->Show(position, size, ad);
}

void BannerLayer::Hide(int banner)
{
    if (auto found = m_strips.find(banner); found != m_strips.end())
        found->second->Hide();
}

void BannerLayer::Remove(int banner) { m_strips.erase(banner); }

void BannerLayer::Arrange()
{
    const std::string language = LanguageMgr::GetLanguage();
    // The stored language starts empty and is compared every frame, so strips get new texts only
    // in the frame where the language differs.
    const bool relabel = language != m_language;
    m_language = language;
    float top = 0.0f;
    float bottom = 0.0f;
    for (auto& [banner, strip] : m_strips) {
        if (relabel)
            strip->ChangeLge();
        // Big banners reserve no room; they are fitted into what the strips leave.
        if (!strip->Wanted() || strip->IsBig())
            continue;
        // One strip per edge: a second one at the same edge takes the same place.
        float& edge = strip->Position() == BannerPosition::Top ? top : bottom;
        edge = BannerStrip::StripHeight;
    }
    // Must come before the second pass: PlaceBig reads the reserved heights, and the obstacles are
    // measured in global coordinates, which follow the windows' layer as it shrinks.
    Reserve(top, bottom);
    for (auto& [banner, strip] : m_strips) {
        if (!strip->Wanted())
            strip->Conceal();
        else if (strip->IsBig())
            PlaceBig(*strip);
        else
            strip->Place({ 0.0f, strip->Position() == BannerPosition::Top ? 0.0f : kHeight - bottom }, 1.0f);
    }
}

void BannerLayer::Reserve(float top, float bottom)
{
    // Arrange calls this every frame, so the windows' layer is touched only when a reserved height
    // has changed.
    if (top == m_reservedTop && bottom == m_reservedBottom)
        return;
    m_reservedTop = top;
    m_reservedBottom = bottom;
    WindowMgr* windows = WindowMgr::Current();
    engine::GComponent* layer = windows ? windows->Layer() : nullptr;
    if (!layer)
        return;
    // One factor for both axes keeps the windows' proportions. Say the design is 500 by 1000 and
    // 100 is reserved at the bottom: the scale is 0.9, the layer becomes 450 wide and moves right
    // by 25 to stay centred. Its y is the reserved top, so it starts right below a top strip.
    const float scale = (kHeight - top - bottom) / kHeight;
    layer->SetScale({ scale, scale });
    layer->SetPosition({ (kWidth - kWidth * scale) * 0.5f, top });
}

void BannerLayer::PlaceBig(BannerStrip& strip)
{
    // The search covers the height between the reserved edges, so a big banner does not overlap a
    // strip.
    const engine::RectF band { 0.0f, m_reservedTop, kWidth, kHeight - m_reservedTop - m_reservedBottom };
    const std::optional<BigBannerSpot> spot =
        BigBannerPlacement::Find(strip.Position(), band, BannerStrip::BigSize, Obstacles());
    // Without a free spot the strip is hidden but stays wanted, so the next Arrange looks again
    // and it returns once the window leaves room.
    if (spot)
        strip.Place(spot->at, spot->scale);
    else
        strip.Conceal();
}

std::vector<engine::RectF> BannerLayer::Obstacles() const
{
    std::vector<engine::RectF> obstacles;
    WindowMgr* windows = WindowMgr::Current();
    // With no window open the list is empty and the whole band counts as free.
    if (!windows || windows->Windows().empty())
        return obstacles;
    // Only the last window in the list is examined; those before it do not hold the banner back.
    if (engine::GComponent* content = windows->Windows().back()->GetContent())
        CollectObstacles(*content, obstacles);
    return obstacles;
}
