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
#include "game/puzzle/GameOverWnd.h"
#include "game/puzzle/GameWnd.h"

PuzzleGame::PuzzleGame() : GameCore(Registration::Deferred)
{
    RegisterHandlers();
    RegisterWithDispatcher();
    GameParams::Init();
}

PuzzleGame::~PuzzleGame() = default;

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
        if (m_gameWnd)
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
    m_gameWnd->SetupLevel(level, difficulty, kind);
    MessageSender::PlaySfx(LevelStartSound);
    if (m_guide._OnGuide())
        m_guide.Set_OnGuide(GameParams::_OpenMaxLv() < GuideLevels);
    m_gameWnd->SetGuide(m_guide._OnGuide());
    if (m_guide._OnGuide())
        StartGuide();
    OfferTheme();
}

void PuzzleGame::StartGuide()
{
    // Tied to the window's content: a level left within the second shows no step.
    engine::Timers::CallLater(GuideStartDelay, [this] { m_guide.Advance(); }, m_gameWnd->GetContent());
}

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
        window->Close();
        // The close transition still runs on it; the next level start makes a new window.
        m_closingWnd = std::move(m_gameWnd);
    }
    // The tutorial hand must not go on pointing over the home screen.
    FingerGuide::HideHand();
    MessageSender::Send<MessageId::OpenMainWnd>();
    return GameCore::OnLeave(message);
}
