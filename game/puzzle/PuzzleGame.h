#pragma once
// PuzzleGame: the play module. It owns the play window (made for a level
// start when there is none, dropped when the player leaves the level), the
// level-complete window (made once and kept) and the tutorial state. Other
// modules start, restart and leave levels only through its messages:
//
//   RestartLevel    a new deal of the same board; PLAYER; task progress
//   StartLevel      (level, difficulty, kind): open the play window, set the level up,
//                   offer the first theme reached by level and not owned (TipsWnd:
//                   it is the player's once the notice closes)
//   LeaveLevel      close and drop the play window; OpenMainWnd; OVER
//   ThemeChanged    frame and background again
//   LevelCompleted  the level-complete window
//   BoardChanged    home pieces to the back
//   GuideStep       the next tutorial step on the board
//   GuideUpdate     the hand hides; the tutorial steps on
//   TipsChanged     the hint count
//   PieceMerged     the progress bar
//
// Creating the module registers these, joins the dispatcher and loads the
// progress store (GameParams::Init); Init adds 71 and 72 (GameCore).
//
// A board in play saved by an earlier run is offered at start (ResumeWnd over
// home, a frame after the start-up opened it): continuing starts its level
// with the board restored; later leaves it saved for the next tap on that
// level, where the play window offers it again. A daily challenge's board is
// offered only there (its window pays the challenge's reward).

#include "game/ui/FingerGuide.h"
#include "game/puzzle/GameCore.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/PuzzleGuide.h"

#include <memory>

class GameOverWnd;
class GameWnd;
class ResumeWnd;
class TipsWnd;

class PuzzleGame final : public GameCore {
public:
    static constexpr const char* LevelStartSound = "PT-开始";
    static constexpr float GuideStartDelay = 1.0f;
    // The tutorial runs only while fewer levels than this are cleared.
    static constexpr int GuideLevels = 2;

    PuzzleGame();
    ~PuzzleGame() override;

    void Init() override;
    IntResult* OnLeave(SignalMessage& message) override;
    // The tutorial hand does not point over the pause window; it shows its
    // step again when play goes on.
    IntResult* OnResume(SignalMessage& message) override;
    IntResult* OnPause(SignalMessage& message) override;
    void OnRestart(SignalMessage& message) override;
    void OnStart(Int3Message& message) override;

    GameWnd* PlayWindow() const { return m_gameWnd.get(); }
    GameOverWnd* OverWindow() const { return m_gameOverWnd.get(); }
    ResumeWnd* StartOffer() const { return m_resumeWnd.get(); }
    TipsWnd* ThemeOffer() const { return m_themeOffer.get(); }
    const PuzzleGuide& Guide() const { return m_guide; }

    // The first theme the player has reached by level and does not own yet, or -1.
    static int ThemeToOffer();

private:
    void RegisterHandlers();
    // The play window exists and shows.
    GameWnd* OpenPlayWindow() const;
    void StartLevel(int level, int difficulty, int kind);
    void StartGuide();
    // The tutorial's current step on the open board again, while it runs.
    void ShowGuideAgain();
    void OfferTheme();
    // At start: the saved board, if any and no level has started meanwhile.
    void OfferSavedBoard();

    // The tutorial hand of the run; made first so the windows that point it go before it.
    FingerGuide m_fingerGuide;
    std::unique_ptr<GameWnd> m_gameWnd;
    // A play window closing after the player left; dropped at the next leave or with the module.
    std::unique_ptr<GameWnd> m_closingWnd;
    std::unique_ptr<GameOverWnd> m_gameOverWnd;
    std::unique_ptr<ResumeWnd> m_resumeWnd;
    // How the next level start treats its saved board (Restore once the player chose to continue).
    BoardResume m_nextResume = BoardResume::Offer;
    std::unique_ptr<TipsWnd> m_themeOffer; // made on the first offer, then reopened
    PuzzleGuide m_guide;
    // Delayed calls check it: the module may go first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
