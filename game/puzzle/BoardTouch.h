#pragma once
// BoardTouch: the touch rules of the board. The play window hands it the
// finger's begin, move and end in UI root units; it picks pieces up, drags
// them, finds the drop target and swaps.
//
//   touch                       what happens
//   begin on a free piece       it is lifted and raised: Selected, TapPending
//   begin on a home piece       it bumps; nothing is selected
//   move under kTouchSlop       nothing: a tap may jitter a little
//   move beyond kTouchSlop      the piece follows the finger; the nearest free
//                               piece of its group within SnapRadius that is
//                               nearer than its own start slot is the target
//   end after a move            swap with the target, or back to the slot
//   end without a move          the piece blinks and stays Selected
//   begin while Selected        second tap: swap with a free piece of the same
//                               group, bump anything else; the selection ends
//
// Every swap sends GuideUpdate 0.6 s later and is reported to the swap
// handler (the play window saves the board and keeps it for undo). Home
// pieces are never picked up, never targets, never swapped, so they never
// move again.

#include "engine/core/Geometry.h"
#include "engine/ui/EventContext.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <functional>

class Piece;
class PieceLayout;

class BoardTouch {
public:
    // The two slots whose pieces a swap exchanged.
    using SwapHandler = std::function<void(int fromSlot, int toSlot)>;

    // Finger movement (root units) that still counts as a tap.
    static constexpr float SwapSeconds = 0.4f;
    static constexpr float GuideUpdateDelay = 0.6f;
    static constexpr int VibrateMs = 3;
    static constexpr int VibrateAmplitude = 140;

    // The layout being played and its component (the space of the pieces);
    // either may be null (no board). Drops any selection of the previous board.
    void SetBoard(PieceLayout* layout, engine::GComponent* board);

    void SetSwapHandler(SwapHandler handler) { m_onSwap = std::move(handler); }

    void OnTouchBegin(engine::Vec2 rootPoint);
    void OnTouchMove(engine::Vec2 rootPoint);
    void OnTouchEnd();
    // Forgets the selection (before a hint or a new deal moves pieces under it).
    void Cancel();
    // The player's swap, by touch or key: each piece takes the other's slot
    // over SwapSeconds; GuideUpdate follows, and the swap handler hears of it.
    void SwapPieces(Piece& moving, Piece& other);

    Piece* Selected() const { return m_selected; }
    bool TapPending() const { return m_tapPending; }

    // The idle piece whose slot is nearest to `p` (board units), if nearer
    // than the snap radius; the lower index wins a tie. Home pieces count.
    static Piece* PickNearest(const PieceLayout& layout, engine::Vec2 p);

private:
    engine::GComponent* Board() const;
    engine::Vec2 ToBoard(engine::Vec2 rootPoint) const;
    void SecondTap(engine::Vec2 p);
    void FirstTap(engine::Vec2 p);
    void FindDropTarget(engine::Vec2 p);

    SwapHandler m_onSwap;
    PieceLayout* m_layout = nullptr; // borrowed from the play window
    engine::GObjectRef m_board;
    Piece* m_selected = nullptr;
    Piece* m_dropTarget = nullptr;
    bool m_tapPending = false;
    engine::Vec2 m_dragStart;
    engine::Vec2 m_grabOffset;
    engine::Vec2 m_touchStart; // root units, for the tap slop
};
