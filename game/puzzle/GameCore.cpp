#include "game/puzzle/GameCore.h"

#include "game/core/EntryMgr.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"

GameCore::GameCore(Registration registration) : MessageModule(registration) {}

GameCore::~GameCore() = default;

void GameCore::Release() { ClearHandlers(); }

std::string GameCore::LeaderboardId() const { return EntryMgr::LevelLeaderboardId(); }

int GameCore::PauseWndKind() const { return 0; }

IMessageResult* GameCore::OnLeave(IMessage&)
{
    m_status = GameCoreStatus::OVER;
    return IntResult::True();
}

void GameCore::Init()
{
    RegisterHandler(MessageId::GamePause, [this](IMessage& message) { return OnPause(message); });
    RegisterHandler(MessageId::GameResume, [this](IMessage& message) { return OnResume(message); });
}

bool GameCore::Tick(int) { return true; }

IMessageResult* GameCore::OnOver(IMessage&)
{
    m_status = GameCoreStatus::OVER;
    return IntResult::True();
}

IMessageResult* GameCore::OnResume(IMessage&)
{
    if (m_status == GameCoreStatus::STOP)
        m_status = GameCoreStatus::PLAYER;
    return IntResult::True();
}

IMessageResult* GameCore::OnPause(IMessage&)
{
    if (m_status == GameCoreStatus::PLAYER) {
        m_status = GameCoreStatus::STOP;
        MessageSender::Send(MessageId::OpenPauseWnd, PauseWndKind());
    }
    return IntResult::True();
}

IMessageResult* GameCore::OnRestart(IMessage&)
{
    MessageSender::Send(MessageId::TaskProgress, TaskType::Daily_PlayGame, 1, true);
    return nullptr;
}

IMessageResult* GameCore::OnStart(IMessage&)
{
    m_status = GameCoreStatus::PLAYER;
    MessageSender::PlaySfx(StartSound);
    return nullptr;
}
