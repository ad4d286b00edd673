#pragma once
// PlayRun: the play module in a run with its UI (uirun::WindowRun: stepped
// clock, in-memory store, both asset roots, a 720 x 1280 root, so window
// pixels are design units), the picture loader on the host object, and a
// message log that sees every message after the game's own handlers.
//
// Touches go through the UI root's TouchDispatcher, the path a player's
// finger takes. Header-only, so the benchmarks use it too.

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "game/core/Messages.h"
#include "game/core/MessageSender.h"
#include "game/platform/DownloadJson.h"
#include "game/progress/GameParams.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/puzzle/PuzzleGame.h"
#include "game/puzzle/PuzzleGuide.h"

#include "game/ui/support/GameUiRun.h"
#include "support/UiQuery.h"

#include <memory>
#include <vector>

namespace playrun {

enum class Tutorial { Off, FirstLaunch };

class PlayRun : public uirun::WindowRun {
public:
    explicit PlayRun(Tutorial tutorial = Tutorial::Off, engine::TextRasterizer* text = nullptr)
        : WindowRun(text)
    {
        if (tutorial == Tutorial::Off)
            store.SetInt(PuzzleGuide::GuideKey, 1);
        downloads = host->AddComponent(std::make_unique<DownloadJson>());
        game = std::make_unique<PuzzleGame>();
        game->Init();
        StartLog();
        log->WatchAll<MessageId::LevelCompleted, MessageId::GuideStep, MessageId::GuideUpdate,
            MessageId::OpenPauseWnd, MessageId::OpenMainWnd, MessageId::TaskProgress, MessageId::PlaySound,
            MessageId::OpenThemeWnd, MessageId::OpenFreeCoinWnd, MessageId::BoardChanged,
            MessageId::PieceMerged>();
        log->Watch<MessageId::QueryRewardedReady>([this](SignalMessage&) -> IntResult* { return IntResult::Create(videoReady ? 1 : 0); });
        log->Watch<MessageId::ShowRewardedVideo>();
    }
    ~PlayRun() override
    {
        log.reset();
        game.reset();
    }

    GameWnd* Window() const { return game->PlayWindow(); }
    PieceLayout& Layout() const { return *Window()->Layout(); }
    Piece& PieceAt(int index) const { return Layout()[index]; }

    // StartLevel, then frames until the picture is on the board and every piece has popped in.
    bool Start(int level, int difficulty = 0, int kind = 0)
    {
        MessageSender::Send<MessageId::StartLevel>(level, difficulty, kind);
        return WaitForBoard();
    }
    bool WaitForBoard()
    {
        // Frame by frame: with the stepped clock a picture in flight lands in
        // the next frame, so ten seconds of game time is far more than it needs.
        auto loading = [this] { return Window()->LoadNotice().IsShown() && Page("_LoadPanel", "state") == 0; };
        for (int frame = 0; frame < 600 && Window() && loading(); ++frame)
            Frame(16);
        if (!Window() || Window()->LoadNotice().IsShown())
            return false;
        Run(5000); // the pop-in of up to 40 pieces
        return true;
    }

    // Puts piece i into slot slots[i] at once (slots must keep each piece in its group).
    void Arrange(const std::vector<int>& slots)
    {
        PieceLayout& layout = Layout();
        for (int i = 0; i < layout.Count(); ++i)
            layout[i].Place(layout[slots[i]].HomePos(), slots[i]);
        for (int i = 0; i < layout.Count(); ++i)
            layout[i].SyncSlotPos();
        Window()->SendHomePiecesBack();
    }
    // Every piece at home except those swapped by `pairs`.
    void ArrangeSolvedBut(const std::vector<std::pair<int, int>>& pairs)
    {
        std::vector<int> slots(Layout().Count());
        for (int i = 0; i < Layout().Count(); ++i)
            slots[i] = i;
        for (auto [a, b] : pairs)
            std::swap(slots[a], slots[b]);
        Arrange(slots);
    }

    // Where the slot of piece `index` lies in root units.
    engine::Vec2 SlotOnScreen(int index) const
    {
        return Window()->LayoutComponent()->LocalToGlobal(PieceAt(index).SlotPos());
    }

    void Down(engine::Vec2 at) { root->TouchBegin(at); }
    void Move(engine::Vec2 at) { root->TouchMove(at); }
    void Up(engine::Vec2 at) { root->TouchEnd(at); }
    void TapAt(engine::Vec2 at)
    {
        Down(at);
        Up(at);
    }
    // A finger drag in `steps` moves, as a mouse or finger reports it.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 6)
    {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move(from + (to - from) * t);
        }
        Up(to);
    }

    int Page(const char* childPath, const char* controller) const
    {
        return ui_query::PageOf(Window()->GetContent()->GetChildByPath(childPath), controller);
    }

    DownloadJson* downloads = nullptr;
    std::unique_ptr<PuzzleGame> game;
    bool videoReady = false;
};

} // namespace playrun
