#include "e2e/support/PlayBoard.h"

#include "e2e/support/TestDriver.h"

#include "engine/ui/GComponent.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <chrono>
#include <thread>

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
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        m_game.Step();
        if (AtRest())
            return true;
        if (Window() && Window()->LoadNotice().IsShown())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    for (int i = 0; i < Count(); ++i) {
        if (PieceAt(i).SlotIndex() == PieceAt(piece).HomeIndex())
            return i;
    }
    return -1;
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
