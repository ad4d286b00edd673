/*
 * Sweeps a highlight over an image that is held only through a weak reference. The constructor
 * starts a ticker that calls Advance, which moves the clock on, copies the image's placement and
 * asks for a redraw while the band shows. Draw then works out the band's centre again from the
 * same clock and adds clipped, additive copies of the image's texture. BandCentre answers for
 * both, so the redraw requests and the drawing agree on when a sweep is running.
 */
#include "game/effects/FlashBand.h"

#include "engine/ui/DrawContext.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/PackageItem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DegToRad = 0.0174532925f;
// Nested strips: fraction of the band's half width, and how much each adds.
constexpr float StripWidths[3] = { 1.0f, 0.6f, 0.25f };
// The strips overlap, so their strengths sum towards the centre: 0.22 at the edge, 0.50 further in
// and 0.85 in the core.
constexpr float StripStrengths[3] = { 0.22f, 0.28f, 0.35f };
constexpr int Rows = 12;

} // namespace

FlashBand::FlashBand(engine::GImage& image, FlashSettings settings) : m_image(image.WeakRef()), m_settings(settings)
{
    SetName("flashBand");
    SetTouchable(false);
    // Takes the placement at once, so the band is not at a default position before the first tick.
    FollowImage();
    engine::GTweener* ticker = engine::GTween::Ticker();
    ticker->SetOwner(this)->OnUpdate([this](engine::GTweener& tween) { Advance(tween.DeltaTime()); });
    m_ticker = ticker->Id();
}

// The ticker's callback captures `this`, so it must not outlive the band.
FlashBand::~FlashBand() { engine::GTween::Kill(m_ticker); }

engine::GImage* FlashBand::Image() const { return static_cast<engine::GImage*>(m_image.Get()); }

void FlashBand::SetSettings(FlashSettings settings)
{
    m_settings = settings;
    // New settings restart the cycle, so a sweep begins at once from the left.
    m_time = 0.0;
    MarkDirty();
}

bool FlashBand::BandCentre(float& x) const
{
    // The floor keeps the cycle and the division by `loop` below away from zero. With loopTime 1
    // and interval 2 the cycle is 3 s: at 6.5 s the phase is 0.5, halfway across, and at 7.25 s it
    // is 1.25, so nothing shows.
    const float loop = std::max(0.05f, m_settings.loopTime);
    const double cycle = loop + std::max(0, m_settings.interval);
    const float phase = static_cast<float>(std::fmod(m_time, cycle));
    if (phase >= loop)
        return false;
    const float w = Width(), h = Height();
    const float halfBand = (m_settings.width > 1.0f ? m_settings.width : m_settings.width * w) * 0.5f;
    // How far the slanted line strays from its centre at the top and bottom edges. The clamp keeps
    // the tangent finite near 90 degrees. For a 200 x 100 image at angle 20 and width 0.25,
    // halfBand is 25 and lean about 18, so the centre runs from -43 to 243 and the band starts and
    // ends fully outside.
    const float lean = std::fabs(std::tan(std::clamp(m_settings.angle, -80, 80) * DegToRad)) * h * 0.5f;
    const float start = -halfBand - lean;
    const float end = w + halfBand + lean;
    x = start + (end - start) * (phase / loop);
    return true;
}

void FlashBand::Advance(float seconds)
{
    m_time += seconds;
    FollowImage();
    float x = 0.0f;
    const bool showing = BandCentre(x);
    // The one extra redraw after a sweep ends wipes the last band drawn.
    if (showing || m_wasShowing)
        MarkDirty();
    m_wasShowing = showing;
}

void FlashBand::FollowImage()
{
    engine::GImage* image = Image();
    if (!image) {
        SetVisible(false);
        return;
    }
    SetPivot(image->Pivot(), image->PivotAsAnchor());
    SetPosition(image->Position());
    // BandCentre and Draw measure by this copied size, so a resized image changes the sweep with
    // it.
    SetSize(image->Size());
    SetScale(image->Scale());
    SetRotation(image->Rotation());
    SetAlpha(image->Alpha());
    SetVisible(image->IsShown());
    SetRenderLayer(image->RenderLayer());
}

void FlashBand::Draw(const engine::DrawContext& context)
{
    engine::GImage* image = Image();
    float centre = 0.0f;
    if (!image || !context.out || !BandCentre(centre))
        return;
    engine::Texture* texture = image->GetTexture();
    if (!texture)
        return;
    const engine::PackageItem* item = image->Item();
    const int* nine = item && item->HasNine() ? item->Nine() : nullptr;
    const float w = Width(), h = Height();
    const float halfBand = (m_settings.width > 1.0f ? m_settings.width : m_settings.width * w) * 0.5f;
    // Keeps its sign, unlike the lean in BandCentre, so a negative angle tilts the band the other
    // way.
    const float slope = std::tan(std::clamp(m_settings.angle, -80, 80) * DegToRad);
    const float rowHeight = h / Rows;
    for (int row = 0; row < Rows; ++row) {
        const float top = row * rowHeight;
        // Leaning right at the top: rows above the middle sit further right.
        const float rowCentre = centre + (h * 0.5f - (top + rowHeight * 0.5f)) * slope;
        for (int strip = 0; strip < 3; ++strip) {
            const float half = halfBand * StripWidths[strip];
            const float x0 = std::max(0.0f, rowCentre - half), x1 = std::min(w, rowCentre + half);
            if (x1 <= x0)
                continue;
            // A fresh copy for each strip, so one strip's clip does not carry over into the next.
            engine::DrawContext band = context;
            band.ClipTo({ x0, top, x1 - x0, rowHeight });
            engine::Color tint = m_settings.flashColor;
            tint.a = static_cast<std::uint8_t>(tint.a * StripStrengths[strip]);
            const std::size_t before = context.out->size();
            band.AddImage(texture, { 0.0f, 0.0f, w, h }, {}, nine, tint, false, false);
            // If AddImage added nothing, back() would be an item drawn earlier, and its blend mode
            // must stay as it is.
            if (context.out->size() > before)
                context.out->back().item.blend = engine::BlendMode::Additive;
        }
    }
}
