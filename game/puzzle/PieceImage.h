#pragma once
// PieceImage: what a piece shows: its composed picture (the block of the
// level picture under the piece times the group's mask, made once), with the
// group's seam image over it and a soft shadow under it; when asked, the
// group's high-contrast line along its edge and the keyboard's focus ring
// (PieceOutline) over everything.
//
// Two values drive the look, as a mask material's properties would:
//   WinModel  Progress   seam     shadow
//   0 (loose) any        shown    shown     a clear outline, lifted off the board
//   1 (home)  0.995      shown    hidden    the bump of a piece that is home
//   1 (home)  below      hidden   hidden    the seam fades: the picture looks whole
// Changes fade over FadeSeconds. The shadow falls further while the piece is
// scaled up (lifted).

#include "engine/ui/Forward.h"
#include "engine/ui/GObject.h"

#include <cstdint>
#include <memory>

namespace engine {
class Texture;
} // namespace engine
class GroupOutlines;

// What a piece wears besides its picture; the pieces of a group share it. Any part may be null.
struct PieceDecor {
    std::shared_ptr<engine::PackageItem> seam;
    std::shared_ptr<engine::Texture> shadow;
    std::shared_ptr<GroupOutlines> outlines; // the focus ring and the contrast line, made when first shown
};

class PieceImage : public engine::GObject {
public:
    // The "_Progress" of a piece that is loose or bumping; lower values mean at rest.
    static constexpr float LooseProgress = 0.995f;
    static constexpr float FadeSeconds = 0.3f;

    PieceImage(std::unique_ptr<engine::Texture> picture, PieceDecor decor);
    ~PieceImage() override;

    engine::Texture* GetTexture() const { return m_picture.get(); }

    int WinModel() const { return m_winModel; }
    void SetWinModel(int winModel);
    float Progress() const { return m_progress; }
    void SetProgress(float progress);

    // The opacity the seam and the shadow are drawn with now (0..1).
    float SeamAlpha() const { return m_seamAlpha; }
    float ShadowAlpha() const { return m_shadowAlpha; }
    // Ends a fade at once (a board set up out of sight, a screenshot).
    void FinishFade();

    bool Focused() const { return m_focused; }
    void SetFocused(bool focused);
    bool ContrastShown() const { return m_contrast; }
    void SetContrast(bool shown);

    void Draw(const engine::DrawContext& context) override;

private:
    float SeamTarget() const;
    float ShadowTarget() const;
    void StartFade();
    void DrawShadow(const engine::DrawContext& context) const;
    // An outline image (PieceOutline's padding around the mask) over the piece.
    void DrawOutline(const engine::DrawContext& context, engine::Texture* outline) const;
    engine::Texture* FocusRing() const;
    engine::Texture* ContrastLine() const;

    std::unique_ptr<engine::Texture> m_picture;
    PieceDecor m_decor;
    bool m_focused = false;
    bool m_contrast = false;
    int m_winModel = 0;
    float m_progress = LooseProgress;
    float m_seamAlpha = 1.0f;
    float m_shadowAlpha = 1.0f;
    std::uint64_t m_fade = 0;
};
