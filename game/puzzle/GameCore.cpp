/*
 * Keeps the play status and answers pause and resume for the play modules built on it. Init
 * registers only those two messages; the leave, over, start and restart handlers are here for a
 * derived module to use. Pause and resume check the current status before they change it, while
 * start, leave and over set it from any state.
 */
#include "game/puzzle/GameCore.h"

#include "game/config/GameSettings.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"

GameCore::GameCore(Registration registration) : MessageModule(registration) {}

GameCore::~GameCore() = default;

void GameCore::Release() { ClearHandlers(); }

std::string GameCore::LeaderboardId() const { return GameSettings::LevelLeaderboardId(); }

int GameCore::PauseWndKind() const { return 0; }

IntResult* GameCore::OnLeave(SignalMessage&)
{
    m_status = GameCoreStatus::OVER;
    return IntResult::True();
}

void GameCore::Init()
{
    // The lambda calls a virtual method, so a module's override of OnPause runs without
    // registering again.
    RegisterHandler<MessageId::GamePause>([this](SignalMessage& message) { return OnPause(message); });
    RegisterHandler<MessageId::GameResume>([this](SignalMessage& message) { return OnResume(message); });
}

bool GameCore::Tick(int) { return true; }

IntResult* GameCore::OnOver(SignalMessage&)
{
    m_status = GameCoreStatus::OVER;
    return IntResult::True();
}

IntResult* GameCore::OnResume(SignalMessage&)
{
    // Only a paused game resumes; a late resume cannot bring back one that is OVER.
    if (m_status == GameCoreStatus::STOP)
        m_status = GameCoreStatus::PLAYER;
    return IntResult::True();
}

IntResult* GameCore::OnPause(SignalMessage&)
{
    if (m_status == GameCoreStatus::PLAYER) {
        // Set before the message goes out, so another pause arriving meanwhile does not open a
        // second window.
        m_status = GameCoreStatus::STOP;
        MessageSender::Send<MessageId::OpenPauseWnd>(PauseWndKind());
    }
    return IntResult::True();
}

void GameCore::OnRestart(SignalMessage&)
{
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_PlayGame, 1, true);
}

void GameCore::OnStart(Int3Message&)
{
    m_status = GameCoreStatus::PLAYER;
    MessageSender::PlaySfx(StartSound);
}
