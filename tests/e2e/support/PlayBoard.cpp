#include "e2e/support/PlayBoard.h"

#include "e2e/support/TestDriver.h"

#include "engine/ui/GComponent.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"


GameWnd* PlayBoard::Window()
{
    const WindowMgr* manager = WindowMgr::Current();
    if (!manager)
        return nullptr;
    for (IWindow* window : manager->Windows()) {
        if (auto* board = dynamic_cast<GameWnd*>(window))
            return board;
    }
    return nullptr;
}

bool PlayBoard::AtRest() const
{
    const GameWnd* window = Window();
    const PieceLayout* layout = window ? window->Layout() : nullptr;
    if (!layout || !window->LayoutComponent() || window->LoadNotice().IsShown() || !m_game.Interactive() ||
        m_game.TopWindow() != "GameWnd")
        return false;
    for (int i = 0; i < layout->Count(); ++i) {
        if (!(*layout)[i].IsIdle())
            return false;
    }
    return true;
}

bool PlayBoard::WaitUntilAtRest()
{
    // Frame by frame: with the stepped clock a picture in flight lands in the
    // next frame, so ten seconds of game time is far more than any board needs.
    for (int frame = 0; frame < 600; ++frame) {
        m_game.Step();
        if (AtRest())
            return true;
    }
    return false;
}

const Piece& PlayBoard::PieceAt(int index) const { return (*Window()->Layout())[index]; }

int PlayBoard::Count() const { return Window() && Window()->Layout() ? Window()->Layout()->Count() : 0; }

int PlayBoard::HomeCount() const { return Window() && Window()->Layout() ? Window()->Layout()->HomeCount() : 0; }

bool PlayBoard::IsHome(int piece) const { return PieceAt(piece).IsHome(); }

std::vector<int> PlayBoard::HomePieces() const
{
    std::vector<int> home;
    for (int i = 0; i < Count(); ++i) {
        if (IsHome(i))
            home.push_back(i);
    }
    return home;
}

int PlayBoard::FirstMisplaced() const
{
    for (int i = 0; i < Count(); ++i) {
        if (!IsHome(i))
            return i;
    }
    return -1;
}

int PlayBoard::HolderOfHome(int piece) const
{
    // A piece at home stays put, so on a picture with look-alike pieces the
    // partner is a misplaced piece in one of the slots that count as home.
    std::vector<int> homes = PieceAt(piece).AlikeHomes();
    homes.insert(homes.begin(), PieceAt(piece).HomeIndex());
    int strict = -1;
    for (int slot : homes) {
        for (int i = 0; i < Count(); ++i) {
            if (PieceAt(i).SlotIndex() != slot)
                continue;
            if (!IsHome(i))
                return i;
            if (slot == PieceAt(piece).HomeIndex())
                strict = i;
        }
    }
    return strict;
}

engine::Vec2 PlayBoard::SlotOnScreen(int piece) const
{
    return Window()->LayoutComponent()->LocalToGlobal(PieceAt(piece).SlotPos());
}

bool PlayBoard::DragHome(int piece)
{
    const int holder = HolderOfHome(piece);
    if (piece < 0 || holder < 0)
        return false;
    m_game.DragPath(SlotOnScreen(piece), SlotOnScreen(holder), 6);
    // The swap takes 0.4 s; the last one leaves the play window for the level-complete one.
    m_game.RunUntil([&] { return AtRest() || m_game.TopWindow() == "GameOverWnd"; }, 3.0);
    return !Window() || !Window()->Layout() || IsHome(piece);
}

bool PlayBoard::SolveByDrags()
{
    for (int guard = 0; guard < 64; ++guard) {
        const int piece = FirstMisplaced();
        if (piece < 0)
            return true;
        if (!DragHome(piece))
            return false;
    }
    return false;
}
