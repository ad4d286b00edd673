/*
 * Keeps a SavedBoard in step with the board in play. Swaps, hints and undos all end in Saved,
 * which reads the slots from the layout, so the pieces must already have moved when it is called.
 */
#include "game/puzzle/BoardJournal.h"

#include "game/puzzle/BoardStore.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"

void BoardJournal::Begin(SavedBoard which)
{
    m_board = std::move(which);
    // Only the naming fields of `which` survive; any progress it carries is dropped.
    m_board.slots.clear();
    m_board.undo.clear();
    m_board.tipsUsed = 0;
    m_board.step = 0;
    m_board.playedMs = 0;
}

void BoardJournal::Resume(const SavedBoard& saved) { m_board = saved; }

void BoardJournal::RecordSwap(int fromSlot, int toSlot, const PieceLayout& layout)
{
    m_board.undo.push_back({ fromSlot, toSlot });
    Saved(layout);
}

void BoardJournal::RecordHint(const PieceLayout& layout)
{
    m_board.undo.clear();
    ++m_board.tipsUsed;
    Saved(layout);
}

std::optional<SavedBoard::Swap> BoardJournal::TakeUndo()
{
    if (m_board.undo.empty())
        return std::nullopt;
    const SavedBoard::Swap last = m_board.undo.back();
    m_board.undo.pop_back();
    return last;
}

void BoardJournal::Saved(const PieceLayout& layout)
{
    m_board.slots = SlotsOf(layout);
    // Counts changes, not net moves: five swaps and one undo make 6.
    ++m_board.step;
    BoardStore::Save(m_board);
}

void BoardJournal::Finish()
{
    m_board.undo.clear();
    BoardStore::Clear();
}

std::vector<int> BoardJournal::SlotsOf(const PieceLayout& layout)
{
    std::vector<int> slots;
    slots.reserve(layout.Count());
    for (int i = 0; i < layout.Count(); ++i)
        slots.push_back(layout[i].SlotIndex());
    return slots;
}
