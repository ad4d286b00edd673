#pragma once
// AutoPlayer: plays levels by itself, as a player would, for `puzzle
// --autoplay N`. It looks at the screen after every frame and answers with
// touches through the InputRouter, one touch event a frame, never with calls
// into the game:
//
//   on screen                          it does
//   home (MainWnd)                     taps "_BestLvBtn", the furthest level
//   the difficulty window              taps "_Item1", the normal difficulty
//   the welcome back (StopWindow)      taps "_ContinueBtn"
//   the offer of a saved board         taps "_ContinueBtn": the board goes on
//   (ResumeWnd)
//   a theme won (TipsWnd)              taps "_OkBtn" (the theme goes in use)
//   the consent question (ConsentWnd)  taps "_AcceptBtn"
//   an ad (HouseAdWnd)                 taps "_CloseBtn" once it shows; it never
//                                      asks for a rewarded video
//   the board, every piece at rest     drags the first misplaced piece from
//                                      its slot onto the piece in its home slot
//   the board solved                   reports the level (and writes its picture)
//   the level-complete window          taps "_NextBtn" once it takes touches
//
// It counts per level the swaps, the frames and the real milliseconds from
// the level's start to the solved board. With `onBoard` it also reports the
// board in play as the save holds it (for the kill-and-continue soak):
//
//   resumed level 3 difficulty 0 kind 0 step 5 slots 2,0,1,...   a board continued from the save
//   saved level 3 difficulty 0 kind 0 step 6                     a change of it saved
//
// A "saved" line comes a frame after the save, so the save may hold one
// step more than the last line when the game is killed in between. It is done when N levels were solved
// and the next one has started (so their rewards were paid); it fails when a
// drag does not swap three times running, a picture does not load or cannot
// be written, or nothing moves on for StuckSeconds of game time.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameSession;
class GameWnd;
class IWindow;

struct LevelReport {
    int level = 0;       // the level's index (its title shows index + 1)
    int difficulty = 0;  // 0 normal, 1 hard, 2 expert
    int pieces = 0;
    int swaps = 0;
    std::uint64_t frames = 0;
    std::int64_t ms = 0; // real time

    // "level 3 difficulty 0 pieces 12 swaps 9 frames 420 ms 180"
    std::string Line() const;
};

class AutoPlayer {
public:
    static constexpr double StuckSeconds = 60.0;
    // Real time a picture may take to arrive.
    static constexpr double PictureWaitSeconds = 30.0;
    static constexpr int MovesPerDrag = 6;
    static constexpr int FailedDragLimit = 3;
    // Between two taps on windows: a window needs a moment to answer.
    static constexpr double TapPauseSeconds = 1.0;

    using LineSink = std::function<void(const std::string&)>;

    struct Setup {
        int levels = 1;
        std::string screenshotDir;      // empty: no pictures of the solved boards
        LineSink onLevel;               // each level's line as it is solved; may be empty
        LineSink onBoard {};              // the "resumed" and "saved" lines; may be empty
        double stuckSeconds = StuckSeconds;
    };

    AutoPlayer(GameSession& session, Setup setup);

    // Looks at the frame just run and sends the next touch event, if any.
    void AfterFrame();

    bool Done() const { return m_done; }
    bool Failed() const { return !m_error.empty(); }
    // The run is over, well or badly.
    bool Finished() const { return m_done || Failed(); }
    const std::string& Error() const { return m_error; }
    const std::vector<LevelReport>& Reports() const { return m_reports; }

private:
    struct TouchEvent {
        enum Kind { Begin, Move, End } kind;
        engine::Vec2 point;
    };

    // Starting: waiting for the first level (boot, home, the difficulty window).
    // NextTapped: "next" was tapped; the following level has not started yet.
    enum class Phase { Starting, Playing, Solved, NextTapped };

    double Now() const;
    void SendNextTouch();
    // The play window wherever it is in the stack: a solved board is seen at
    // once, before the level-complete window covers it.
    void WatchBoard(GameWnd& board);
    void Look(IWindow& top);
    void OnBoard(GameWnd& board);
    // True when the board's picture is there; while it loads, waiting counts as going on.
    bool WaitForPicture(const GameWnd& board);
    void BeginLevel(GameWnd& board);
    // The "resumed" and "saved" lines of the board in play.
    void ReportBoard(const GameWnd& board);
    void SolveLevel();
    bool BoardAtRest(const GameWnd& board) const;
    void CheckLastDrag(const GameWnd& board);
    void DragNextPiece(const GameWnd& board);
    // Taps the named descendant of the window's content when it is the object
    // under its own centre; false when it is missing or covered.
    bool TapWindowButton(IWindow& window, const std::string& name);
    void Fail(const std::string& why);
    void Progressed() { m_lastProgress = Now(); }

    GameSession& m_session;
    Setup m_setup;
    std::deque<TouchEvent> m_touches;
    std::vector<LevelReport> m_reports;
    std::string m_error;
    bool m_done = false;

    // The level being played.
    Phase m_phase = Phase::Starting;
    LevelReport m_level;
    std::chrono::steady_clock::time_point m_levelStart;
    std::optional<std::chrono::steady_clock::time_point> m_loadingSince;

    // The board of this level was looked at once dealt, and its step then reported.
    bool m_boardSeen = false;
    int m_reportedStep = 0;

    // The last drag, checked once the board is at rest again.
    bool m_dragPending = false;
    int m_dragPiece = -1;
    int m_failedDrags = 0;

    const IWindow* m_lastTop = nullptr;
    double m_lastProgress = 0.0;
    double m_lastTap = -1e9;
};
