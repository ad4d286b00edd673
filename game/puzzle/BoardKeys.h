#pragma once
// BoardKeys: the board played with keys. A focus ring lies on one slot; the
// piece in it wears the ring (PieceOutline's double outline with a dashed
// inner line), so the focus shows by shape on any picture.
//
//   key            nothing lifted                 a piece lifted
//   arrows         the ring moves to the nearest  the same; the piece under the
//                  slot that way                  ring shrinks when it can take
//                                                 the swap (same group, not home)
//   Enter, Space   lifts the piece under the      on another free piece of its
//                  ring (a home piece bumps)      group: swap; on itself: put
//                                                 down; on anything else: bump
//
// A lifted piece is raised and scaled up, its shadow falling further. The
// first key shows the ring on the top-left slot. A touch, a hint or a new
// deal puts a lifted piece down (Cancel).

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"

#include <functional>

class Piece;
class PieceLayout;

class BoardKeys {
public:
    // The player's swap (the play window hands it to BoardTouch::SwapPieces).
    using SwapHandler = std::function<void(Piece& moving, Piece& other)>;

    // The board being played (null: none); a new board starts with no ring.
    void SetBoard(PieceLayout* layout, SwapHandler swap);
    // Whether the key was one of the board's.
    bool OnKey(const engine::KeyEvent& key);
    // A lifted piece goes back down; the ring stays.
    void Cancel();
    // The ring is hidden while the focus is on a button, and shows again after.
    void ShowRing(bool shown);

    // The slot under the ring, -1 before the first key.
    int FocusedSlot() const { return m_slot; }
    Piece* Focused() const;
    Piece* Lifted() const { return m_lifted; }

private:
    void MoveFocus(engine::Vec2 direction);
    void FocusSlot(int slot);
    void Press();
    void Lift(Piece& piece);
    void MarkTarget();
    bool CanSwapWith(const Piece& piece) const;
    engine::Vec2 SlotCentre(int slot) const;

    PieceLayout* m_layout = nullptr; // borrowed from the play window
    SwapHandler m_swap;
    int m_slot = -1;
    Piece* m_lifted = nullptr;
    Piece* m_ringOn = nullptr;   // the piece wearing the ring
    Piece* m_target = nullptr;   // the piece shrunk as the swap target
    bool m_ringShown = true;
};
