/*
 * Turns finger events into picking, dragging and swapping pieces. OnTouchBegin starts a selection
 * or, if one was kept from an earlier tap, finishes it as a second tap. OnTouchMove becomes a drag
 * once past the slop and looks for a drop target, and OnTouchEnd reads m_tapPending to tell a tap,
 * which keeps the selection, from a drag, which ends it. Both ways of swapping go through
 * SwapPieces. The piece pointers are borrowed from the layout, so SetBoard must clear them when
 * the layout changes.
 */
#include "game/puzzle/BoardTouch.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/Timers.h"
#include "game/core/MessageSender.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"

#include <cmath>

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

void BoardTouch::SetBoard(PieceLayout* layout, engine::GComponent* board)
{
    m_layout = layout;
    m_board = board ? board->WeakRef() : engine::GObjectRef();
    m_selected = nullptr;
    m_dropTarget = nullptr;
    m_tapPending = false;
}

engine::GComponent* BoardTouch::Board() const
{
    engine::GObject* board = m_board.Get();
    return board ? board->AsComponent() : nullptr;
}

engine::Vec2 BoardTouch::ToBoard(engine::Vec2 rootPoint) const
{
    engine::GComponent* board = Board();
    return board ? board->GlobalToLocal(rootPoint) : rootPoint;
}

Piece* BoardTouch::PickNearest(const PieceLayout& layout, engine::Vec2 p)
{
    Piece* nearest = nullptr;
    // Starting from the snap radius makes it the limit: a slot exactly that far away is not
    // picked, and with none nearer the result is null.
    float best = layout.SnapRadius();
    for (int i = 0; i < layout.Count(); ++i) {
        Piece& piece = layout[i];
        if (!piece.IsIdle())
            continue;
        const float d = Distance(piece.SlotPos(), p);
        if (d < best) {
            best = d;
            nearest = &piece;
        }
    }
    return nearest;
}

void BoardTouch::OnTouchBegin(engine::Vec2 rootPoint)
{
    MessageSender::Send<MessageId::Vibrate>(VibrateMs, VibrateAmplitude);
    MessageSender::PlaySfx("PT-点击");
    m_touchStart = rootPoint;
    m_tapPending = false;
    if (!m_layout || !Board())
        return;
    const engine::Vec2 p = ToBoard(rootPoint);
    if (m_selected)
        SecondTap(p);
    else
        FirstTap(p);
}

void BoardTouch::SecondTap(engine::Vec2 p)
{
    Piece& selected = *m_selected;
    selected.StopTween();
    if (Piece* q = PickNearest(*m_layout, p)) {
        // A home piece or one of another group cannot trade places, so the tap only bumps it and
        // ends the selection.
        if (q->IsHome() || q->Group() != selected.Group()) {
            q->PlayBump();
            selected.Lower();
        } else if (q == &selected) {
            q->PlayBump();
        } else {
            SwapPieces(selected, *q);
        }
    }
    m_selected = nullptr;
}

void BoardTouch::FirstTap(engine::Vec2 p)
{
    m_tapPending = true;
    m_selected = PickNearest(*m_layout, p);
    if (!m_selected)
        return;
    if (m_selected->IsHome()) {
        m_selected->PlayBump();
        m_selected = nullptr;
        return;
    }
    m_selected->Raise();
    // Keeps the piece under the same point of the finger. With the slot at (100, 100) and the
    // touch at (110, 95) the offset is (-10, 5), so a finger at (150, 95) puts the piece at (140,
    // 100).
    m_grabOffset = m_selected->SlotPos() - p;
    m_selected->Lift();
    m_dragStart = m_selected->SlotPos();
}

void BoardTouch::OnTouchMove(engine::Vec2 rootPoint)
{
    if (!m_selected || !Board())
        return;
    // A finger that stays within the slop is still tapping; once past it, the drag has begun for good.
    if (m_tapPending && Distance(rootPoint, m_touchStart) < engine::kTouchSlop)
        return;
    // From here OnTouchEnd treats the touch as a drag, even if the finger comes back to where it
    // began.
    m_tapPending = false;
    const engine::Vec2 p = ToBoard(rootPoint) + m_grabOffset;
    m_selected->SetPos(p);
    FindDropTarget(p);
}

void BoardTouch::FindDropTarget(engine::Vec2 p)
{
    m_dropTarget = nullptr;
    // A target must be nearer than the piece's own start slot as well as within the snap radius.
    // With a radius of 50 and a piece dragged 60 away, a slot at 40 becomes the target and one at
    // 30 then replaces it; dragged only 20 away, neither would count.
    float best = Distance(m_dragStart, m_selected->Position());
    const float reach = m_layout->SnapRadius();
    for (int i = 0; i < m_layout->Count(); ++i) {
        Piece& candidate = (*m_layout)[i];
        if (&candidate == m_selected || candidate.Group() != m_selected->Group() || candidate.IsHome())
            continue;
        const float d = Distance(candidate.SlotPos(), p);
        if (d < best && d < reach) {
            m_dropTarget = &candidate;
            best = d;
        }
    }
    // Runs on every move over all the pieces, so one that stops being the target gets its size
    // back.
    for (int i = 0; i < m_layout->Count(); ++i) {
        Piece& piece = (*m_layout)[i];
        if (&piece == m_dropTarget)
            piece.ShrinkAsTarget();
        else if (&piece != m_selected)
            piece.RestoreTarget();
    }
}

void BoardTouch::OnTouchEnd()
{
    if (m_tapPending) {
        if (m_selected) {
            m_selected->Pulse();
            m_selected->Lower();
        }
        // m_selected is kept on purpose: the next OnTouchBegin finds it and takes the touch as a
        // second tap.
        return;
    }
    if (m_selected && m_dropTarget)
        SwapPieces(*m_selected, *m_dropTarget);
    else if (m_selected)
        m_selected->MoveBack(m_dragStart, SwapSeconds);
    m_selected = nullptr;
    m_dropTarget = nullptr;
}

void BoardTouch::Cancel()
{
    if (m_selected) {
        // Stopped first, so that no running tween moves the piece away from the position set
        // below.
        m_selected->StopTween();
        m_selected->Lower();
        // A dragged piece goes back to the slot it still owns.
        m_selected->SetPos(m_selected->SlotPos());
    }
    if (m_dropTarget)
        m_dropTarget->RestoreTarget();
    m_selected = nullptr;
    m_dropTarget = nullptr;
    m_tapPending = false;
}

void BoardTouch::SwapPieces(Piece& moving, Piece& other)
{
    // Both slots are read before Exchange, which gives each piece the other's slot; afterwards
    // they would be reversed for the handler.
    const int from = moving.SlotIndex();
    const int to = other.SlotIndex();
    PieceLayout::Exchange(other, moving, SwapSeconds);
    // The 0.6 s delay outlasts the 0.4 s swap, so the guide updates after the pieces arrive, while
    // m_onSwap hears of the swap right away.
    engine::Timers::CallLater(GuideUpdateDelay, [] { MessageSender::Send<MessageId::GuideUpdate>(); }, Board());
    if (m_onSwap)
        m_onSwap(from, to);
}
