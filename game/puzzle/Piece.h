#pragma once
// Piece: one jigsaw piece on the board: a child of the layout component that
// shows its block of the level picture through its group's outline. It knows
// its home slot and the slot it occupies, animates moves, swaps, selection and
// the arrival home, and reports the arrival home to the rest of the game.
//
// Positions are centres (the view's pivot is its centre) in the layout
// component's space: origin at the picture area's top-left, y down. A piece is
// home when SlotIndex() == HomeIndex(), or when it lies in the home slot of a
// piece nobody can tell from it (AlikeHomes); a home piece is locked.
//
// The scale tweens, all on the view (durations in seconds):
//   Lift            -> 1.1 over 0.25, sine         picked up
//   ShrinkAsTarget  -> 0.9 over 0.25, sine         the drop target under a dragged piece
//   RestoreTarget   -> 1   over 0.25, sine         no longer the target
//   Pulse           -> 0.9 over 0.25, linear, back and forth 99999 times (tap selection)
//   MoveTo          -> 1 and to the slot, sine, then OnMoveDone
//   PopIn           0 at once, -> 1 over 0.5, back out, after a delay

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/puzzle/PieceImage.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
} // namespace engine
struct PixelRect;

class Piece {
public:
    // The picture area in pixels, the size every level picture is made to
    // fill. The height converts the layout's rows (down) to the texture rows
    // the cut is described in (up from the bottom).
    static constexpr int PictureWidth = 660;
    static constexpr int PictureHeight = 901;
    static constexpr float SwapSeconds = 0.4f;
    static constexpr int RaisedLayer = 9;
    static constexpr int BoardLayer = 5;

    Piece(engine::GComponent* view, engine::Vec2 pos, float homeProgress);
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    // The shape group in an object name: the digit after "_Unit", 0 when the name ends there.
    static int ParseGroup(std::string_view name);
    // The picture block under a piece of `size` whose home is `homePos`: x from
    // the left, y in rows from the bottom of the picture.
    static PixelRect SourceRect(engine::Vec2 homePos, engine::Vec2 size);

    // --- State ---
    engine::GComponent* View() const { return m_view; }
    engine::Vec2 SlotPos() const { return m_slotPos; }
    engine::Vec2 HomePos() const { return m_homePos; }
    int Group() const { return m_group; }
    int LiftState() const { return m_liftState; }
    int HomeIndex() const { return m_homeIndex; }
    int SlotIndex() const { return m_slotIndex; }
    float HomeProgressValue() const { return m_homeProgressValue; }
    float LastProgress() const { return m_lastProgress; }
    int LastWinModel() const { return m_lastWinModel; }
    engine::Transition* Bump() const { return m_bump; }
    PieceImage* Image() const { return m_image; }

    bool IsHome() const;
    // The home slots of the pieces of its group that look just like it
    // (PieceLikeness): in any of them it counts as home too. Empty on most pictures.
    const std::vector<int>& AlikeHomes() const { return m_alikeHomes; }
    void SetAlikeHomes(std::vector<int> slots) { m_alikeHomes = std::move(slots); }
    // No tween runs on the view.
    bool IsIdle() const;
    engine::Vec2 Position() const;
    // The view's centre in root (screen design) units; the tutorial hand points there.
    engine::Vec2 RootPosition() const;

    // --- Look ---
    // Cuts the piece's block from the texture `loader` shows, with the named
    // images of package "PT" as outline mask and seam.
    void SetPicture(engine::GLoader* loader, std::string_view maskName, std::string_view wmaskName);
    // The same from a picture, the group's outline mask and what its pieces wear.
    void SetPicture(const engine::Texture& picture, const std::shared_ptr<engine::PackageItem>& mask, PieceDecor decor);
    // SetPicture in its two main-thread steps, with the cut between them
    // (PieceComposer::Compose, pure pixel work that may run on a worker):
    // the block of `picture` under the piece, rows from the top ...
    PixelRect PictureBlock(const engine::Texture& picture) const;
    // ... and showing the composed block; a null `composed` leaves the look alone.
    void ShowPicture(std::unique_ptr<engine::Texture> composed, PixelRect block, PieceDecor decor);
    void RefreshHomeLook();
    // Every frame: the seam shows while the piece is loose or bumps, and fades at rest at home.
    void UpdateProgress();
    // The keyboard's focus ring; the high-contrast line along the edge. Kept for a picture shown later.
    void SetFocused(bool focused);
    void SetContrast(bool shown);

    // --- Placement ---
    void Nudge(float dx, float dy);
    void SetPos(engine::Vec2 pos);
    void Place(engine::Vec2 pos, int index);
    void SyncSlotPos();
    void MoveTo(engine::Vec2 pos, int index, float duration);
    // Back to the occupied slot after a drag that found no target, with its sound.
    void MoveBack(engine::Vec2 pos, float duration);
    void OnMoveDone();

    // --- Feedback ---
    void ShrinkAsTarget();
    void RestoreTarget();
    void Lift();
    void Raise();
    void Lower();
    void PlayBump();
    void Pulse();
    void StopTween();
    void PlayHomeEffect();
    void SendToBack();
    // Over every other piece (the keyboard's focus must not hide under a neighbour).
    void BringToFront();
    void PopIn(float delay);

private:
    void KillTweens();

    engine::GComponent* m_view = nullptr; // owned by the layout component
    engine::GObjectRef m_viewRef;         // tells whether the view still lives
    engine::Vec2 m_slotPos;
    engine::Vec2 m_homePos;
    int m_group = 0;
    int m_liftState = 0;
    int m_homeIndex = 0;
    int m_slotIndex = 0;
    float m_homeProgressValue = 0.0f;
    float m_lastProgress = 0.0f;
    int m_lastWinModel = -1;
    std::vector<int> m_alikeHomes;
    bool m_focused = false;
    bool m_contrast = false;
    engine::Transition* m_bump = nullptr; // owned by the view
    PieceImage* m_image = nullptr;        // a child of the view
};
