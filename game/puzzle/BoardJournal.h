#pragma once
// BoardJournal: one attempt at a level as the save keeps it: which board it
// is, the swaps that can still be undone, the changes counted, the hints used
// and the time played. Every change of the board is saved at once
// (BoardStore), so the board in play survives anything.
//
//   event                  history                          saved
//   Begin (a new deal)     empty                            nothing yet
//   Resume (continued)     the saved one                    -
//   RecordSwap             + the swap                       the board
//   TakeUndo + Saved       - the last swap                  the board
//   RecordHint             empty (a hint is not undone,     the board
//                          nor anything before it)
//   Finish / GiveUp        empty                            no board in play

#include "game/puzzle/SavedBoard.h"

#include <cstdint>
#include <optional>
#include <vector>

class PieceLayout;

class BoardJournal {
public:
    // A new deal of the board `which` names (level, difficulty, kind, layout, series).
    void Begin(SavedBoard which);
    // A continued board: its history, counts and time go on.
    void Resume(const SavedBoard& saved);

    void RecordSwap(int fromSlot, int toSlot, const PieceLayout& layout);
    void RecordHint(const PieceLayout& layout);
    bool CanUndo() const { return !m_board.undo.empty(); }
    // The last swap, taken off the history; the caller swaps back and calls Saved.
    std::optional<SavedBoard::Swap> TakeUndo();
    // Saves the board as `layout` holds it now.
    void Saved(const PieceLayout& layout);
    // The level was finished, or the player gave the board up: none is in play.
    void Finish();

    void AddPlayTime(int ms) { m_board.playedMs += ms; }
    const SavedBoard& Board() const { return m_board; }

    // The slot of every piece of `layout`, by piece index.
    static std::vector<int> SlotsOf(const PieceLayout& layout);

private:
    SavedBoard m_board;
};
