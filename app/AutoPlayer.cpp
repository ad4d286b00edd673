/*
 * Plays levels through the screen alone, reading the window stack and the board after a frame and
 * answering with touches. AfterFrame drives it: queued touches go out one per call, and the screen
 * is looked at again only once the queue is empty, so a tap or drag is finished before the next
 * decision. WatchBoard then judges the board wherever it is in the stack, while Look acts on the
 * top window and may start a drag or a button tap. m_phase carries the run from one level to the
 * next, and the first Fail ends it.
 */
#include "app/AutoPlayer.h"

#include "app/GameSession.h"
#include "app/InputRouter.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "game/progress/GameParams.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <filesystem>
#include <thread>

namespace {

// Takes the middle in the object's own coordinates and converts it last: an object 200 wide and 80
// high gives the local point (100, 40).
engine::Vec2 CentreOf(const engine::GObject& object)
{
    return object.LocalToGlobal({object.Width() * 0.5f, object.Height() * 0.5f});
}

// Searches the whole stack, so a board under another window is found too; null when there is none.
GameWnd* FindBoard(const WindowMgr& windows)
{
    for (IWindow* window : windows.Windows()) {
        if (auto* board = dynamic_cast<GameWnd*>(window))
            return board;
    }
    return nullptr;
}

// The window the player sees on top: the highest render layer (an ad sits
// above everything), the last opened among equals.
IWindow* TopWindow(const WindowMgr& windows)
{
    IWindow* top = nullptr;
    int topLayer = 0;
    for (IWindow* window : windows.Windows()) {
        const engine::GComponent* content = window->GetContent();
        const int layer = content ? content->RenderLayer() : engine::kDefaultRenderLayer;
        // The first window is taken whatever its layer, because top is still null, so the starting
        // 0 of topLayer is never compared.
        if (!top || layer >= topLayer) {
            top = window;
            topLayer = layer;
        }
    }
    return top;
}

// Without a panel, a shown notice or a "state" controller the answer is false, so a notice that is
// merely loading does not count as failed.
bool PictureFailed(const GameWnd& board)
{
    const engine::GComponent* panel = board.LoadNotice().Panel();
    const engine::Controller* state = panel && board.LoadNotice().IsShown() ? panel->GetController("state") : nullptr;
    return state && state->SelectedIndex() == BoardLoadNotice::FailedPage;
}

} // namespace

// The help text in CommandLine::Usage spells out this same format, so the two change together.
std::string LevelReport::Line() const
{
    return "level " + std::to_string(level) + " difficulty " + std::to_string(difficulty) + " pieces " +
           std::to_string(pieces) + " swaps " + std::to_string(swaps) + " frames " + std::to_string(frames) + " ms " +
           std::to_string(ms);
}

// The session is held by reference and must outlive the player.
AutoPlayer::AutoPlayer(GameSession& session, Setup setup) : m_session(session), m_setup(std::move(setup)) {}

// Game time, used for the tap pause and the stuck limit. Picture waits and level times use
// steady_clock instead.
double AutoPlayer::Now() const { return m_session.GetRuntime().Frame().time; }

void AutoPlayer::AfterFrame()
{
    if (Finished())
        return;
    // Counted before the queue is served: frames that only send a touch return early below, yet
    // belong to the level.
    if (m_phase == Phase::Playing)
        ++m_level.frames;
    if (!m_touches.empty()) {
        SendNextTouch();
        return;
    }
    const WindowMgr* windows = WindowMgr::Current();
    IWindow* top = windows ? TopWindow(*windows) : nullptr;
    // A change of top window counts as progress. m_lastTop is only compared, never dereferenced,
    // so it may outlast its window.
    if (top != m_lastTop) {
        m_lastTop = top;
        Progressed();
    }
    if (GameWnd* board = windows ? FindBoard(*windows) : nullptr)
        WatchBoard(*board);
    if (top && !Finished())
        Look(*top);
    // The limit runs from the last Progressed call, not from the last touch, so tapping a button
    // that changes nothing does not put it off.
    if (!Finished() && Now() - m_lastProgress > m_setup.stuckSeconds) {
        const std::string where = top ? top->_WndName() : std::string("no window");
        Fail("nothing moved on for " + std::to_string(static_cast<int>(m_setup.stuckSeconds)) +
             " s of game time (top window: " + where + ", levels solved: " + std::to_string(m_reports.size()) + ")");
    }
}

// The queue must not be empty: AfterFrame tests it first, and the tap and drag methods push their
// events before calling.
void AutoPlayer::SendNextTouch()
{
    const TouchEvent touch = m_touches.front();
    m_touches.pop_front();
    InputRouter& input = m_session.Input();
    switch (touch.kind) {
    case TouchEvent::Begin: input.TouchBegin(touch.point); break;
    case TouchEvent::Move: input.TouchMove(touch.point); break;
    case TouchEvent::End: input.TouchEnd(touch.point); break;
    }
}

void AutoPlayer::WatchBoard(GameWnd& board)
{
    if (m_phase != Phase::Playing)
        return;
    // Tested before the wait, because a failed notice is still shown and WaitForPicture would take
    // it for a picture on its way.
    if (PictureFailed(board)) {
        Fail("the picture of level " + std::to_string(m_level.level) + " did not load");
        return;
    }
    if (!WaitForPicture(board))
        return;
    ReportBoard(board);
    // The drag is checked before the solved test, so a last swap confirmed in this frame is
    // counted before SolveLevel copies m_level into the reports.
    if (m_dragPending && BoardAtRest(board))
        CheckLastDrag(board);
    if (!Failed() && board.IsSolved())
        SolveLevel();
}

// The windows named first are answered in every phase; the board, the level-complete window and
// the way from home depend on m_phase. A refused tap needs no handling, since the next look tries
// again.
void AutoPlayer::Look(IWindow& top)
{
    const std::string name = top._WndName();
    if (name == "StopWindow" || name == "ResumeWnd") {
        TapWindowButton(top, "_ContinueBtn");
        return;
    }
    // The consent question of a fresh profile: the player agrees.
    if (name == "ConsentWnd") {
        TapWindowButton(top, "_AcceptBtn");
        return;
    }
    // An ad over the game: closed as soon as its close button shows (a
    // rewarded one so reports it was not watched: no video is ever watched).
    if (name == "HouseAdWnd") {
        TapWindowButton(top, "_CloseBtn");
        return;
    }
    if (name == "TipsWnd") {
        TapWindowButton(top, "_OkBtn");
        return;
    }
    if (auto* board = dynamic_cast<GameWnd*>(&top)) {
        OnBoard(*board);
        return;
    }
    // The phase moves on only when the tap was really sent. If the button is covered or the tap
    // pause still runs, it stays Solved and the tap is retried.
    if (m_phase == Phase::Solved && name == "GameOverWnd") {
        if (TapWindowButton(top, "_NextBtn"))
            m_phase = Phase::NextTapped;
        return;
    }
    if (m_phase == Phase::Playing || m_phase == Phase::Solved)
        return;
    // Between levels: from home through the difficulty window into the furthest level.
    if (name == "MainWnd")
        TapWindowButton(top, "_BestLvBtn");
    else if (name == "DiffLevelWnd")
        TapWindowButton(top, "_Item1");
}

void AutoPlayer::OnBoard(GameWnd& board)
{
    if (m_phase == Phase::Starting || m_phase == Phase::NextTapped) {
        // A new level: SetupLevel clears Won, and a dealt board is not solved.
        if (board.Won() || board.IsSolved() || !board.Layout())
            return;
        // The end is noticed on the board after the last one asked for. With levels = 1, the first
        // board finds 0 reports and begins; the second finds 1 and sets m_done without being
        // played.
        if (m_reports.size() >= static_cast<size_t>(m_setup.levels)) {
            m_done = true;
            return;
        }
        BeginLevel(board);
    }
    if (m_phase == Phase::Playing && !m_dragPending && BoardAtRest(board))
        DragNextPiece(board);
}

// Needs a board with a layout, which OnBoard has checked. Drag state is cleared so that nothing
// from the previous level is judged against the new pieces.
void AutoPlayer::BeginLevel(GameWnd& board)
{
    m_phase = Phase::Playing;
    m_level = LevelReport{};
    m_level.level = GameParams::_CurLv();
    m_level.difficulty = GameParams::_CurStar();
    m_level.pieces = board.Layout()->Count();
    m_levelStart = std::chrono::steady_clock::now();
    m_dragPending = false;
    m_failedDrags = 0;
    Progressed();
    m_boardSeen = false;
    // Before the first drag: a continued board is reported as the save gave it.
    ReportBoard(board);
}

// Compares the saved step with the one last reported. A first look at step 5 gives a "resumed"
// line, a later look at step 6 a "saved" line, and another at 6 nothing. A first look at step 0 is
// only remembered. An undealt board returns early and leaves the first look for later.
void AutoPlayer::ReportBoard(const GameWnd& board)
{
    if (!m_setup.onBoard || !board.Dealt())
        return;
    const SavedBoard& saved = board.Journal().Board();
    // The first look at a dealt board tells a continued one (with saved steps) from a new deal.
    const bool resumed = !m_boardSeen && saved.step > 0;
    const bool changed = m_boardSeen && saved.step != m_reportedStep;
    m_boardSeen = true;
    m_reportedStep = saved.step;
    if (!resumed && !changed)
        return;
    std::string line = std::string(resumed ? "resumed" : "saved") + " level " + std::to_string(saved.level) +
                       " difficulty " + std::to_string(saved.difficulty) + " kind " + std::to_string(saved.kind) +
                       " step " + std::to_string(saved.step);
    if (resumed) {
        line += " slots ";
        for (std::size_t i = 0; i < saved.slots.size(); ++i)
            line += (i ? "," : "") + std::to_string(saved.slots[i]);
    }
    m_setup.onBoard(line);
}

// The time is taken first, so writing the picture does not add to it. The phase then leaves
// Playing, which keeps WatchBoard from solving the same board again.
void AutoPlayer::SolveLevel()
{
    m_level.ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_levelStart)
                     .count();
    m_phase = Phase::Solved;
    Progressed();
    if (!m_setup.screenshotDir.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(m_setup.screenshotDir, ignored);
        const std::string file =
            (std::filesystem::path(m_setup.screenshotDir) / ("level_" + std::to_string(m_level.level) + ".png")).string();
        if (!m_session.Screenshot(file)) {
            Fail("cannot write the picture " + file);
            return;
        }
    }
    // Reached only when the picture, if wanted, was written, so a level whose picture failed is
    // not counted as solved.
    m_reports.push_back(m_level);
    if (m_setup.onLevel)
        m_setup.onLevel(m_level.Line());
}

bool AutoPlayer::WaitForPicture(const GameWnd& board)
{
    if (!board.LoadNotice().IsShown()) {
        m_loadingSince.reset();
        return true;
    }
    // Pictures are read on a worker thread: a headless run may step through
    // many frames of game time meanwhile, so the wait is limited in real time.
    const auto now = std::chrono::steady_clock::now();
    if (!m_loadingSince)
        m_loadingSince = now;
    if (now - *m_loadingSince > std::chrono::duration<double>(PictureWaitSeconds)) {
        Fail("the picture of level " + std::to_string(m_level.level) + " did not arrive within " +
             std::to_string(static_cast<int>(PictureWaitSeconds)) + " s");
        return false;
    }
    // Waiting counts as progress, so a slow picture runs into the real-time limit above and not
    // the stuck limit.
    Progressed();
    // Headless, frames would otherwise race through game time while the worker reads.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
}

// A true result also guarantees a layout and a layout component, which CheckLastDrag and
// DragNextPiece dereference without testing.
bool AutoPlayer::BoardAtRest(const GameWnd& board) const
{
    const PieceLayout* layout = board.Layout();
    if (!layout || !board.LayoutComponent() || board.LoadNotice().IsShown() || !m_session.IsInteractive())
        return false;
    for (int i = 0; i < layout->Count(); ++i) {
        if (!(*layout)[i].IsIdle())
            return false;
    }
    return true;
}

// Success means that the dragged piece now sits in its home slot. The board must be at rest, or a
// piece still moving could be judged too early.
void AutoPlayer::CheckLastDrag(const GameWnd& board)
{
    m_dragPending = false;
    const PieceLayout& layout = *board.Layout();
    if (m_dragPiece < layout.Count() && layout[m_dragPiece].IsHome()) {
        ++m_level.swaps;
        m_failedDrags = 0;
        Progressed();
        return;
    }
    // Only misses in a row add up, since a success resets the count: with a limit of 3, two
    // misses, a success and two more misses go on.
    if (++m_failedDrags >= FailedDragLimit)
        Fail("dragging piece " + std::to_string(m_dragPiece) + " of level " + std::to_string(m_level.level) +
             " onto its home slot did not swap " + std::to_string(FailedDragLimit) + " times running");
}

// Queues one whole drag for the first piece that has a home swap partner, and sends its first
// event at once. With no such piece nothing is queued and no check is pending.
void AutoPlayer::DragNextPiece(const GameWnd& board)
{
    const PieceLayout& layout = *board.Layout();
    const engine::GComponent& space = *board.LayoutComponent();
    for (int i = 0; i < layout.Count(); ++i) {
        const Piece& loose = layout[i];
        const Piece* holder = layout.HomeSwapPartner(loose);
        if (!holder)
            continue;
        // From the loose piece's slot onto the piece that holds its home slot.
        const engine::Vec2 from = space.LocalToGlobal(loose.SlotPos());
        const engine::Vec2 to = space.LocalToGlobal(holder->SlotPos());
        m_touches.push_back({TouchEvent::Begin, from});
        // With 6 moves, a drag from x = 100 to x = 400 passes 150, 200 and so on up to 400, so the
        // last move is already at the point where the touch ends.
        for (int step = 1; step <= MovesPerDrag; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(MovesPerDrag);
            m_touches.push_back({TouchEvent::Move, from + (to - from) * t});
        }
        m_touches.push_back({TouchEvent::End, to});
        m_dragPending = true;
        m_dragPiece = i;
        SendNextTouch();
        return;
    }
}

// Returns true only when the tap was queued and its first event sent; the end follows on the next
// frame. A refusal leaves m_lastTap alone, so it costs no extra pause.
bool AutoPlayer::TapWindowButton(IWindow& window, const std::string& name)
{
    const engine::GComponent* content = window.GetContent();
    if (!content || !m_session.IsInteractive() || Now() - m_lastTap < TapPauseSeconds)
        return false;
    engine::GObject* button = content->FindDescendant(name);
    if (!button)
        return false;
    const engine::Vec2 centre = CentreOf(*button);
    // The hit may be a child of the button, such as its label, so being within the button is
    // enough. Anything else there means that the touch would land on another object.
    const engine::GObject* top = m_session.Root().ObjectAt(centre);
    if (!top || !top->IsWithin(button))
        return false;
    m_lastTap = Now();
    m_touches.push_back({TouchEvent::Begin, centre});
    m_touches.push_back({TouchEvent::End, centre});
    SendNextTouch();
    return true;
}

// Keeps the first reason. Failed() tests whether m_error is empty, so the reason must have text.
void AutoPlayer::Fail(const std::string& why)
{
    if (m_error.empty())
        m_error = why;
}
