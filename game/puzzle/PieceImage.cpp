/*
 * Draws a puzzle piece as a stack of images and fades two of them, the seam and the shadow, when
 * the piece's state changes. The setters for win model and progress store the new value and call
 * StartFade, which tweens m_seamAlpha and m_shadowAlpha from where they stand to the targets
 * worked out from that state; Draw only reads the two alphas. The focus ring and the contrast line
 * do not fade: their flags decide whether the outline getters return an image or null.
 */
#include "game/puzzle/PieceImage.h"

#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/PackageItem.h"
#include "game/puzzle/GroupOutlines.h"
#include "game/puzzle/PieceComposer.h"
#include "game/puzzle/PieceOutline.h"

#include <algorithm>

namespace {

constexpr engine::Color kWhite { 255, 255, 255, 255 };
// The shadow's strongest opacity, and how far it falls at rest and per unit of lift.
constexpr float kShadowOpacity = 0.55f;
constexpr float kShadowRestOffset = 3.0f;
constexpr float kShadowLiftOffset = 60.0f;

// Clamps to 0..1 and rounds to the nearest byte: a full shadow's 0.55 becomes 140.25 + 0.5, stored
// as 140.
std::uint8_t Opacity(float alpha) { return static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

PieceImage::PieceImage(std::unique_ptr<engine::Texture> picture, PieceDecor decor)
    : m_picture(std::move(picture)), m_decor(std::move(decor))
{
    SetTouchable(false);
}

// The fade's callbacks hold a bare pointer to this object, so the tween must not outlive it.
PieceImage::~PieceImage() { engine::GTween::Kill(m_fade); }

void PieceImage::SetWinModel(int winModel)
{
    if (winModel == m_winModel)
        return;
    // Stored before StartFade, because both targets are computed from the members.
    m_winModel = winModel;
    StartFade();
}

void PieceImage::SetProgress(float progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    StartFade();
}

// At home, a progress of 0.98 is below 0.995 and sends the seam to 0; exactly 0.995 still sends it
// to 1.
float PieceImage::SeamTarget() const { return m_winModel == 0 || m_progress >= LooseProgress ? 1.0f : 0.0f; }

float PieceImage::ShadowTarget() const { return m_winModel == 0 ? 1.0f : 0.0f; }

void PieceImage::StartFade()
{
    // Dropping the running fade keeps two tweens from writing the same alphas. The new one starts
    // at the values reached so far, so a seam stopped at 0.4 goes on from 0.4 without a jump, over
    // a full FadeSeconds.
    engine::GTween::Kill(m_fade);
    m_fade = 0;
    const float seamFrom = m_seamAlpha;
    const float shadowFrom = m_shadowAlpha;
    const float seamTo = SeamTarget();
    const float shadowTo = ShadowTarget();
    // Already at both targets, as when a settled loose piece gets another progress; m_fade stays
    // 0, meaning no fade runs.
    if (seamFrom == seamTo && shadowFrom == shadowTo)
        return;
    engine::GTweener* fade = engine::GTween::To(0.0f, 1.0f, FadeSeconds)->SetOwner(this);
    fade->OnUpdate([this, seamFrom, shadowFrom, seamTo, shadowTo](engine::GTweener& tween) {
        const float t = tween.Value();
        m_seamAlpha = seamFrom + (seamTo - seamFrom) * t;
        m_shadowAlpha = shadowFrom + (shadowTo - shadowFrom) * t;
        MarkDirty();
    });
    fade->OnComplete([this] { m_fade = 0; });
    m_fade = fade->Id();
}

void PieceImage::FinishFade()
{
    engine::GTween::Kill(m_fade);
    m_fade = 0;
    m_seamAlpha = SeamTarget();
    m_shadowAlpha = ShadowTarget();
    MarkDirty();
}

void PieceImage::SetFocused(bool focused)
{
    if (focused == m_focused)
        return;
    // The flag goes first: FocusRing returns null while it is false.
    m_focused = focused;
    // Made now, not while the frame is drawn.
    FocusRing();
    MarkDirty();
}

void PieceImage::SetContrast(bool shown)
{
    if (shown == m_contrast)
        return;
    m_contrast = shown;
    ContrastLine();
    MarkDirty();
}

engine::Texture* PieceImage::FocusRing() const
{
    return m_focused && m_decor.outlines ? m_decor.outlines->FocusRing() : nullptr;
}

engine::Texture* PieceImage::ContrastLine() const
{
    return m_contrast && m_decor.outlines ? m_decor.outlines->ContrastLine() : nullptr;
}

void PieceImage::DrawShadow(const engine::DrawContext& context) const
{
    const engine::Texture* shadow = m_decor.shadow.get();
    if (!shadow || m_shadowAlpha <= 0.0f)
        return;
    // The shadow covers the mask shrunk by ShadowScale plus its padding; map
    // it back onto this image's size.
    const float maskWidth = static_cast<float>((shadow->Width() - 2 * PieceComposer::ShadowPad) * PieceComposer::ShadowScale);
    const float maskHeight = static_cast<float>((shadow->Height() - 2 * PieceComposer::ShadowPad) * PieceComposer::ShadowScale);
    // Piece units per shadow pixel. A shadow 31 pixels wide stands for a mask of (31 - 6) * 4 =
    // 100; on a piece 100 wide that gives 4 units, so the image is 124 wide and its padding
    // reaches 12 units past each side before the offset.
    const float unitsX = Width() / maskWidth * PieceComposer::ShadowScale;
    const float unitsY = Height() / maskHeight * PieceComposer::ShadowScale;
    // The lift is read from the parent's scale, and a parent shrunk below 1 counts as not lifted.
    // A scale of 1.1 moves the shadow from 3 to about 9 units across and 13.5 down.
    const float lift = Parent() ? std::max(0.0f, Parent()->Scale().x - 1.0f) : 0.0f;
    const float offset = kShadowRestOffset + lift * kShadowLiftOffset;
    const engine::RectF local { offset - PieceComposer::ShadowPad * unitsX, offset * 1.5f - PieceComposer::ShadowPad * unitsY,
                                shadow->Width() * unitsX, shadow->Height() * unitsY };
    context.AddImage(m_decor.shadow.get(), local, {}, nullptr,
                     { 255, 255, 255, Opacity(m_shadowAlpha * kShadowOpacity) }, false, false);
}

// The outline image is larger than the piece by Pad pixels on each side, so the scale comes from
// its inner part and the rectangle starts at a negative offset; that keeps the line on the piece's
// edge.
void PieceImage::DrawOutline(const engine::DrawContext& context, engine::Texture* outline) const
{
    if (!outline)
        return;
    const int pad = PieceOutline::Pad;
    const float unitsX = Width() / static_cast<float>(outline->Width() - 2 * pad);
    const float unitsY = Height() / static_cast<float>(outline->Height() - 2 * pad);
    const engine::RectF local { -pad * unitsX, -pad * unitsY, outline->Width() * unitsX, outline->Height() * unitsY };
    context.AddImage(outline, local, {}, nullptr, kWhite, false, false);
}

void PieceImage::Draw(const engine::DrawContext& context)
{
    const engine::RectF local { 0.0f, 0.0f, Width(), Height() };
    DrawShadow(context);
    context.AddImage(m_picture.get(), local, {}, nullptr, kWhite, false, false);
    // A fully faded seam is not even asked for its texture.
    if (m_decor.seam && m_seamAlpha > 0.0f) {
        if (engine::Texture* seam = m_decor.seam->GetTexture())
            context.AddImage(seam, local, {}, nullptr, { 255, 255, 255, Opacity(m_seamAlpha) }, false, false);
    }
    DrawOutline(context, ContrastLine());
    DrawOutline(context, FocusRing());
}
