#pragma once
// PlayBoard: what an end-to-end test reads of the play window to plan its
// moves — which piece lies in which slot, and where a slot is on screen. The
// moves themselves are drags through the TestDriver, as a finger makes them.
//
//   PlayBoard board(game);
//   ASSERT_TRUE(board.WaitUntilAtRest());
//   board.DragHome(board.FirstMisplaced());

#include "engine/core/Geometry.h"

#include <vector>

class GameWnd;
class Piece;
class TestDriver;

class PlayBoard {
public:
    explicit PlayBoard(TestDriver& game) : m_game(game) {}

    // The open play window, null when there is none.
    static GameWnd* Window();

    // The picture is on the board, every piece has popped in and lies still,
    // and the window takes touches. Picture loading runs on a worker thread,
    // so the wait is also in real time (up to 10 s).
    bool AtRest() const;
    bool WaitUntilAtRest();

    int Count() const;
    int HomeCount() const;
    bool IsHome(int piece) const;
    std::vector<int> HomePieces() const;
    // The first piece in index order that is not home; -1 when all are.
    int FirstMisplaced() const;
    // The piece that lies in `piece`'s home slot (or, for a piece with
    // look-alikes, a misplaced one in a slot that counts as its home).
    int HolderOfHome(int piece) const;
    // Where the slot `piece` lies in now is on screen (design units).
    engine::Vec2 SlotOnScreen(int piece) const;

    // Drags `piece` from its slot onto the piece in its home slot and waits
    // for both to settle.
    bool DragHome(int piece);
    // DragHome for every misplaced piece; false if the board stops at rest unsolved.
    bool SolveByDrags();

private:
    const Piece& PieceAt(int index) const;

    TestDriver& m_game;
};
