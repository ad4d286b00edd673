#include "game/puzzle/PieceImage.h"

#include "engine/res/Texture.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/PackageItem.h"
#include "game/puzzle/PieceComposer.h"

#include <algorithm>

namespace {

constexpr engine::Color kWhite { 255, 255, 255, 255 };
// The shadow's strongest opacity, and how far it falls at rest and per unit of lift.
constexpr float kShadowOpacity = 0.55f;
constexpr float kShadowRestOffset = 3.0f;
constexpr float kShadowLiftOffset = 60.0f;

std::uint8_t Opacity(float alpha) { return static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

PieceImage::PieceImage(std::unique_ptr<engine::Texture> picture, std::shared_ptr<engine::PackageItem> seam,
                       std::shared_ptr<engine::Texture> shadow)
    : m_picture(std::move(picture))
    , m_seam(std::move(seam))
    , m_shadow(std::move(shadow))
{
    SetTouchable(false);
}

PieceImage::~PieceImage() { engine::GTween::Kill(m_fade); }

void PieceImage::SetWinModel(int winModel)
{
    if (winModel == m_winModel)
        return;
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

float PieceImage::SeamTarget() const { return m_winModel == 0 || m_progress >= LooseProgress ? 1.0f : 0.0f; }

float PieceImage::ShadowTarget() const { return m_winModel == 0 ? 1.0f : 0.0f; }

void PieceImage::StartFade()
{
    engine::GTween::Kill(m_fade);
    m_fade = 0;
    const float seamFrom = m_seamAlpha;
    const float shadowFrom = m_shadowAlpha;
    const float seamTo = SeamTarget();
    const float shadowTo = ShadowTarget();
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

void PieceImage::DrawShadow(const engine::DrawContext& context) const
{
    if (!m_shadow || m_shadowAlpha <= 0.0f)
        return;
    // The shadow covers the mask shrunk by ShadowScale plus its padding; map
    // it back onto this image's size.
    const float maskWidth = static_cast<float>((m_shadow->Width() - 2 * PieceComposer::ShadowPad) * PieceComposer::ShadowScale);
    const float maskHeight = static_cast<float>((m_shadow->Height() - 2 * PieceComposer::ShadowPad) * PieceComposer::ShadowScale);
    const float unitsX = Width() / maskWidth * PieceComposer::ShadowScale;
    const float unitsY = Height() / maskHeight * PieceComposer::ShadowScale;
    const float lift = Parent() ? std::max(0.0f, Parent()->Scale().x - 1.0f) : 0.0f;
    const float offset = kShadowRestOffset + lift * kShadowLiftOffset;
    const engine::RectF local { offset - PieceComposer::ShadowPad * unitsX, offset * 1.5f - PieceComposer::ShadowPad * unitsY,
                                m_shadow->Width() * unitsX, m_shadow->Height() * unitsY };
    context.AddImage(m_shadow.get(), local, {}, nullptr, { 255, 255, 255, Opacity(m_shadowAlpha * kShadowOpacity) },
                     false, false);
}

void PieceImage::Draw(const engine::DrawContext& context)
{
    const engine::RectF local { 0.0f, 0.0f, Width(), Height() };
    DrawShadow(context);
    context.AddImage(m_picture.get(), local, {}, nullptr, kWhite, false, false);
    if (m_seam && m_seamAlpha > 0.0f) {
        if (engine::Texture* seam = m_seam->GetTexture())
            context.AddImage(seam, local, {}, nullptr, { 255, 255, 255, Opacity(m_seamAlpha) }, false, false);
    }
}
