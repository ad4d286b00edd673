/*
 * Runs a level from start to leave by answering messages. A start makes or reuses the play window,
 * sets the level up, and then begins the tutorial and offers a theme if either is due; later
 * messages are passed on to the window if it is there to take them. Leaving moves the window aside
 * while it closes, so an empty m_gameWnd means that no level is in play. The saved-board offer
 * does not start a level itself: it notes how the board is to be treated and sends the same
 * StartLevel message as other callers.
 */
#include "game/puzzle/PuzzleGame.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/Timers.h"
#include "game/config/Theme.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/progress/GameParams.h"
#include "game/progress/TipsWnd.h"
#include "game/ui/FingerGuide.h"
#include "game/puzzle/BoardStore.h"
#include "game/puzzle/GameOverWnd.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/ResumeWnd.h"

// The handlers are entered before the module joins the dispatcher, so a message that reaches it
// finds its handler.
PuzzleGame::PuzzleGame() : GameCore(Registration::Deferred)
{
    RegisterHandlers();
    RegisterWithDispatcher();
    GameParams::Init();
}

// Defined here because the header only forward-declares several window types, and their unique_ptr
// members need the complete types to destroy them.
PuzzleGame::~PuzzleGame() = default;

void PuzzleGame::Init()
{
    GameCore::Init();
    // The start-up opens home (or the first level) right after the modules are made.
    engine::Timers::CallLater(0.0f, [this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            OfferSavedBoard();
    });
}

void PuzzleGame::OfferSavedBoard()
{
    // If a play window exists, a level was started before this delayed call ran, and the store is
    // not even read.
    const std::optional<SavedBoard> saved = m_gameWnd ? std::nullopt : BoardStore::Load();
    // A daily challenge is continued from its own window, which pays and records its reward;
    // its next start there offers the board.
    if (!saved || saved->kind == 2)
        return;
    // A piece is home when its slot holds its own number: slots 0, 2, 1, 3 give two pieces home.
    int home = 0;
    for (int i = 0; i < static_cast<int>(saved->slots.size()); ++i)
        home += saved->slots[i] == i ? 1 : 0;
    if (!m_resumeWnd)
        m_resumeWnd = std::make_unique<ResumeWnd>();
    // The callback keeps its own copy of the board, since the local one is gone by the time the
    // player answers.
    m_resumeWnd->Offer(*saved, home, ResumeWnd::Purpose::AtStart, [this, board = *saved](ResumeWnd::Choice choice) {
        if (choice != ResumeWnd::Choice::Continue)
            return;
        if (board.kind == 1) {
            // The special series the level belongs to, as its window showed it.
            GameParams::SetSpecialMaxLv(board.seriesEnd);
            // The series goes back into GameParams before the level starts. The last call below
            // takes a begin and a length: a series from 20 to 30 is passed as 20 and 10.
            GameParams::Set_GameShowLvBegin(board.seriesBegin);
            GameParams::Set_GameShowPage(board.seriesPage);
            GameParams::SetOpenSpecialMaxLv(board.seriesBegin, board.seriesEnd - board.seriesBegin);
        }
        // Set before the message is sent, because StartLevel reads it while handling that message.
        m_nextResume = BoardResume::Restore;
        MessageSender::Send<MessageId::StartLevel>(board.level, board.difficulty, board.kind);
    });
}

void PuzzleGame::RegisterHandlers()
{
    RegisterHandler<MessageId::RestartLevel>([this](SignalMessage& message) { return OnRestart(message); });
    RegisterHandler<MessageId::StartLevel>([this](Int3Message& message) { return OnStart(message); });
    RegisterHandler<MessageId::LeaveLevel>([this](SignalMessage& message) { return OnLeave(message); });
    RegisterHandler<MessageId::ThemeChanged>([this](SignalMessage&) {
        if (m_gameWnd) {
            m_gameWnd->RefreshFrame();
            m_gameWnd->RefreshBg();
        }
    });
    RegisterHandler<MessageId::LevelCompleted>([this](SignalMessage&) {
        if (!m_gameOverWnd)
            m_gameOverWnd = std::make_unique<GameOverWnd>();
        m_gameOverWnd->Open();
    });
    RegisterHandler<MessageId::BoardChanged>([this](SignalMessage&) {
        if (GameWnd* window = OpenPlayWindow())
            window->SendHomePiecesBack();
    });
    RegisterHandler<MessageId::GuideStep>([this](SignalMessage&) {
        // A step that comes during a pause shows when the play goes on (OnResume).
        if (m_gameWnd && Status() != GameCoreStatus::STOP)
            m_gameWnd->ShowGuideStep();
    });
    RegisterHandler<MessageId::GuideUpdate>([this](SignalMessage&) {
        FingerGuide::HideHand();
        m_guide.Advance();
    });
    RegisterHandler<MessageId::TipsChanged>([this](SignalMessage&) {
        if (GameWnd* window = OpenPlayWindow())
            window->RefreshTips();
    });
    RegisterHandler<MessageId::PieceMerged>([this](SignalMessage&) {
        if (GameWnd* window = OpenPlayWindow())
            window->RefreshProgress();
    });
}

GameWnd* PuzzleGame::OpenPlayWindow() const
{
    return m_gameWnd && m_gameWnd->IsOpen() ? m_gameWnd.get() : nullptr;
}

void PuzzleGame::OnRestart(SignalMessage& message)
{
    if (GameWnd* window = OpenPlayWindow())
        window->StartShuffle();
    SetStatus(GameCoreStatus::PLAYER);
    ShowGuideAgain();
    GameCore::OnRestart(message);
}

IntResult* PuzzleGame::OnResume(SignalMessage& message)
{
    // Read before the base call, which may change the status. Only a real return from a pause
    // shows the guide step again.
    const bool paused = Status() == GameCoreStatus::STOP;
    IntResult* answer = GameCore::OnResume(message);
    if (paused)
        ShowGuideAgain();
    return answer;
}

IntResult* PuzzleGame::OnPause(SignalMessage& message)
{
    if (Status() == GameCoreStatus::PLAYER)
        FingerGuide::HideHand();
    return GameCore::OnPause(message);
}

void PuzzleGame::ShowGuideAgain()
{
    if (m_guide._OnGuide() && OpenPlayWindow())
        m_gameWnd->ShowGuideStep();
}

void PuzzleGame::OnStart(Int3Message& message)
{
    StartLevel(message.Value1, message.Value2, message.Value3);
    GameCore::OnStart(message);
}

void PuzzleGame::StartLevel(int level, int difficulty, int kind)
{
    if (!m_gameWnd)
        m_gameWnd = std::make_unique<GameWnd>(&m_guide);
    m_gameWnd->Open();
    // Taken and reset before the set-up, so Restore serves one start only; the next level start
    // offers its saved board again.
    const BoardResume resume = m_nextResume;
    m_nextResume = BoardResume::Offer;
    m_gameWnd->SetupLevel(level, difficulty, kind, resume);
    MessageSender::PlaySfx(LevelStartSound);
    // This can only end the tutorial: the outer check keeps one already over from being switched
    // on again. With GuideLevels at 2, an _OpenMaxLv of 0 or 1 keeps it running and 2 stops it.
    if (m_guide._OnGuide())
        m_guide.Set_OnGuide(GameParams::_OpenMaxLv() < GuideLevels);
    m_gameWnd->SetGuide(m_guide._OnGuide());
    if (m_guide._OnGuide())
        StartGuide();
    OfferTheme();
}

// Advance sends GuideStep, whose handler has the play window show the step, and only then counts
// the step.
void PuzzleGame::StartGuide()
{
    // Tied to the window's content: a level left within the second shows no step.
    engine::Timers::CallLater(GuideStartDelay, [this] { m_guide.Advance(); }, m_gameWnd->GetContent());
}

// The first match in table order wins, and a _Song of 0 is never offered. At level 12, with _Song
// values 5, 10 and 20 and the first theme owned, the second is returned.
int PuzzleGame::ThemeToOffer()
{
    const auto themes = ThemeManager::GetDatas();
    if (!themes)
        return -1;
    const int level = GameParams::_CurLv();
    for (const Theme* theme : *themes) {
        if (theme->_Song != 0 && theme->_Song <= level && !GameParams::_ThemeKuang().Contains(theme->_ID))
            return theme->_ID;
    }
    return -1;
}

void PuzzleGame::OfferTheme()
{
    const int theme = ThemeToOffer();
    if (theme == -1)
        return;
    if (!m_themeOffer)
        m_themeOffer = std::make_unique<TipsWnd>();
    m_themeOffer->Open();
    m_themeOffer->SetValue(theme);
    m_gameWnd->ShowThemeRedDot();
}

IntResult* PuzzleGame::OnLeave(SignalMessage& message)
{
    if (GameWnd* window = OpenPlayWindow()) {
        // The move below also empties m_gameWnd, so handlers that need an open play window do
        // nothing from here on, and it destroys any window kept from an earlier leave.
        window->Close();
        // The close transition still runs on it; the next level start makes a new window.
        m_closingWnd = std::move(m_gameWnd);
    }
    // The tutorial hand must not go on pointing over the home screen.
    FingerGuide::HideHand();
    MessageSender::Send<MessageId::OpenMainWnd>();
    return GameCore::OnLeave(message);
}
