/*
 * Plays the board from the keyboard: arrows move a focus, Enter or Space lifts the piece there and
 * then swaps it or puts it back. The focus is a slot number, not a piece, so it stays put when
 * pieces change places. MarkTarget derives the ring and the shrunken target from the slot, the
 * lifted piece and m_ringShown, and has to run after any of them changes. The swap itself is left
 * to the handler given to SetBoard.
 */
#include "game/puzzle/BoardKeys.h"

#include "engine/ui/KeyEvent.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/KeyNavigation.h"

#include <vector>

void BoardKeys::SetBoard(PieceLayout* layout, SwapHandler swap)
{
    // The old board's pieces are gone already: forget them without touching them.
    m_layout = layout;
    m_swap = std::move(swap);
    m_slot = -1;
    m_lifted = nullptr;
    m_ringOn = nullptr;
    m_target = nullptr;
}

bool BoardKeys::OnKey(const engine::KeyEvent& key)
{
    if (!m_layout || m_layout->Count() == 0 || !key.down)
        return false;
    if (KeyNavigation::IsArrow(key.key)) {
        MoveFocus(KeyNavigation::Direction(key.key));
        return true;
    }
    if (key.Is(engine::Key::Enter) || key.Is(engine::Key::Space)) {
        // A held key is consumed but does nothing more; otherwise its repeats would lift and
        // cancel in turn.
        if (!key.repeat)
            Press();
        return true;
    }
    return false;
}

Piece* BoardKeys::Focused() const { return m_layout && m_slot >= 0 ? m_layout->InSlot(m_slot) : nullptr; }

engine::Vec2 BoardKeys::SlotCentre(int slot) const
{
    // Slots are the pieces' homes.
    for (int i = 0; i < m_layout->Count(); ++i) {
        // Looks for the piece whose home is this slot, wherever that piece lies now, so the answer
        // does not depend on the state of play.
        if ((*m_layout)[i].HomeIndex() == slot)
            return (*m_layout)[i].HomePos();
    }
    return {};
}

void BoardKeys::MoveFocus(engine::Vec2 direction)
{
    if (m_slot < 0) {
        // The first key shows the ring where reading starts: the top-left slot.
        int first = 0;
        for (int slot = 1; slot < m_layout->Count(); ++slot) {
            const engine::Vec2 a = SlotCentre(slot);
            const engine::Vec2 b = SlotCentre(first);
            // The smallest x + y wins: (10, 10) with 20 beats (200, 10) with 210. On a tie the
            // lower slot stays.
            if (a.y + a.x < b.y + b.x)
                first = slot;
        }
        FocusSlot(first);
        return;
    }
    std::vector<engine::Vec2> slots;
    // Filled in slot order, so the index NearestAhead returns can be used as a slot; a negative
    // one leaves the focus where it is.
    for (int slot = 0; slot < m_layout->Count(); ++slot)
        slots.push_back(SlotCentre(slot));
    const int next = KeyNavigation::NearestAhead(SlotCentre(m_slot), direction, slots);
    if (next >= 0)
        FocusSlot(next);
}

void BoardKeys::FocusSlot(int slot)
{
    m_slot = slot;
    MarkTarget();
}

void BoardKeys::ShowRing(bool shown)
{
    m_ringShown = shown;
    MarkTarget();
}

bool BoardKeys::CanSwapWith(const Piece& piece) const
{
    return m_lifted && &piece != m_lifted && piece.Group() == m_lifted->Group() && !piece.IsHome();
}

// The ring goes to the piece under the focus (brought over its neighbours);
// while a piece is lifted, that piece shrinks when it can take the swap.
void BoardKeys::MarkTarget()
{
    Piece* focused = m_ringShown ? Focused() : nullptr;
    if (m_ringOn != focused) {
        if (m_ringOn)
            m_ringOn->SetFocused(false);
        m_ringOn = focused;
        if (focused) {
            focused->SetFocused(true);
            // A lifted piece was already raised by Lift.
            if (focused != m_lifted)
                focused->BringToFront();
        }
    }
    Piece* target = focused && CanSwapWith(*focused) ? focused : nullptr;
    // Acts only on a change, so a target that stays the same is not shrunk again.
    if (m_target != target) {
        if (m_target)
            m_target->RestoreTarget();
        m_target = target;
        if (target)
            target->ShrinkAsTarget();
    }
}

void BoardKeys::Press()
{
    if (m_slot < 0) {
        // With no focus yet the direction is ignored: this only brings up the ring at the starting
        // slot.
        MoveFocus({});
        return;
    }
    Piece* focused = Focused();
    if (!focused)
        return;
    if (!m_lifted) {
        // A piece already home bumps instead of lifting; one that is neither home nor idle ignores
        // the press.
        if (focused->IsHome())
            focused->PlayBump();
        else if (focused->IsIdle())
            Lift(*focused);
        return;
    }
    if (focused == m_lifted) {
        Cancel();
        return;
    }
    if (!CanSwapWith(*focused)) {
        focused->PlayBump();
        return;
    }
    // Both shrink and lift end in the swap's moves; the moving piece stays raised until it lands.
    Piece& moving = *m_lifted;
    // Both are cleared before the handler runs, so the MarkTarget below finds no target to restore
    // and leaves the swap's moves alone.
    m_lifted = nullptr;
    m_target = nullptr;
    if (m_swap)
        m_swap(moving, *focused);
    // The focused slot may hold another piece now, and the ring moves over to it.
    MarkTarget();
}

void BoardKeys::Lift(Piece& piece)
{
    m_lifted = &piece;
    piece.Raise();
    piece.Lift();
    MarkTarget();
}

void BoardKeys::Cancel()
{
    // Does nothing when no piece is lifted; the ring stays either way.
    if (m_target) {
        m_target->RestoreTarget();
        m_target = nullptr;
    }
    if (m_lifted) {
        m_lifted->StopTween();
        m_lifted->Lower();
        m_lifted = nullptr;
    }
}
