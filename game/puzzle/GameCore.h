#pragma once
// GameCore: the base of a play module: a play status and the pause and
// resume messages. The status is a record only; play is not blocked while
// paused (the pause window covers the board).
//
//   status    GamePause                  GameResume   start   leave
//   NONE      -                             -               PLAYER  OVER
//   PLAYER    STOP, OpenPauseWnd         -               PLAYER  OVER
//   STOP      -                             PLAYER          PLAYER  OVER
//   OVER      -                             -               PLAYER  OVER
//
// The virtual operations are in the order a play module overrides them.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"

#include <string>

class IMessage;
class IMessageResult;

enum class GameCoreStatus : int { NONE = 0, PLAYER = 1, STOP = 2, OVER = 3 };

class GameCore : public MessageModule, public IModule, public ITickable {
public:
    static constexpr const char* StartSound = "通用-开始";

    explicit GameCore(Registration registration = Registration::AtConstruction);
    ~GameCore() override;

    // 1. Unregisters every handler of the module.
    void Release() override;
    // 2. The leaderboard of the game's levels (the store's game-services setting).
    virtual std::string LeaderboardId() const;
    // 3. Sent with OpenPauseWnd.
    virtual int PauseWndKind() const;
    // 4. Leave: OVER; IntResult 1.
    virtual IntResult* OnLeave(SignalMessage& message);
    // 5. Registers GamePause and GameResume.
    void Init() override;
    // 6.
    bool Tick(int ms) override;
    // 7. Over: OVER; IntResult 1. No module registers it.
    virtual IntResult* OnOver(SignalMessage& message);
    // 8. STOP -> PLAYER; IntResult 1.
    virtual IntResult* OnResume(SignalMessage& message);
    // 9. PLAYER -> STOP and OpenPauseWnd; IntResult 1.
    virtual IntResult* OnPause(SignalMessage& message);
    // 10. Task progress (Daily_PlayGame, 1); no result.
    virtual void OnRestart(SignalMessage& message);
    // 11. PLAYER and the start sound; no result.
    virtual void OnStart(Int3Message& message);

    GameCoreStatus Status() const { return m_status; }

protected:
    void SetStatus(GameCoreStatus status) { m_status = status; }

private:
    GameCoreStatus m_status = GameCoreStatus::NONE;
};
