/*
 * Turns leaderboard messages into calls on the current UserSDK and on one RealTimeRank. Init reads
 * the configured boards and registers the handlers; the message and the first tick both start the
 * live rank through BeginRealTime. Once made, m_realTime stays for the life of the module, and
 * until then queries answer 0 and live scores are dropped.
 */
#include "game/social/RankMgr.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/UserSDK.h"
#include "game/progress/GameParams.h"

#include <nlohmann/json.hpp>

RankMgr::RankMgr() = default;

RankMgr::~RankMgr() = default;

void RankMgr::Init()
{
    if (const nlohmann::json* boards = GameSettings::Find("/services/leaderboards"); boards && boards->is_object()) {
        // Iterating a JSON object gives its values, so the set holds the ids and not the keys they
        // are filed under.
        for (const nlohmann::json& id : *boards) {
            if (id.is_string())
                m_leaderboards.insert(id.get<std::string>());
        }
    }
    RegisterHandler<MessageId::RankNoop>([](SignalMessage&) { return IntResult::True(); });
    RegisterHandler<MessageId::OpenLeaderboardUI>([this](SignalMessage&) {
        OpenLeaderboard();
        return IntResult::True();
    });
    RegisterHandler<MessageId::ReportScore>([this](StringLongMessage& m) {
        UserSDK* sdk = UserSDK::Current();
        if (sdk && m_leaderboards.count(m.Text) != 0)
            sdk->ReportScore(m.Value, m.Text);
        return IntResult::True();
    });
    RegisterHandler<MessageId::BeginRealTimeRank>([this](StringMessage& m) {
        BeginRealTime(m.Text);
        return IntResult::True();
    });
    RegisterHandler<MessageId::UpdateRealTimeScore>([this](IntMessage& m) {
        if (m_realTime)
            m_realTime->UpdateScore(m.Value);
        return IntResult::True();
    });
    RegisterHandler<MessageId::QueryRank1>([this](SignalMessage&) { return LongResult::Create(Query(&RankSource::GetProjectedRank)); });
    RegisterHandler<MessageId::QueryRank2>([this](SignalMessage&) { return LongResult::Create(Query(&RankSource::GetPlayerRank)); });
    RegisterHandler<MessageId::QueryRank3>([this](SignalMessage&) { return LongResult::Create(Query(&RankSource::GetTargetScore)); });
    RegisterHandler<MessageId::RankRefresh>([this](SignalMessage&) {
        if (m_realTime)
            m_realTime->Refresh();
    });
    // PuzzleGame answers it first: the level-complete window has recorded the level by now.
    RegisterHandler<MessageId::LevelCompleted>([this](SignalMessage&) { ReportLevel(); });
}

void RankMgr::Release() { engine::Log::Error("RankMgr cannot be released"); }

// Tries once only: a board id still empty at the first tick is not looked up again. A rank already
// made by BeginRealTimeRank is left alone, as Begin would clear its scores.
bool RankMgr::Tick(int)
{
    if (!m_ticked) {
        m_ticked = true;
        const std::string board = GameSettings::LevelLeaderboardId();
        if (!m_realTime && !board.empty())
            BeginRealTime(board);
    }
    return true;
}

// The member pointer names a virtual of RankSource, so the call reaches the override in
// RealTimeRank.
std::int64_t RankMgr::Query(std::int64_t (RankSource::*query)()) { return m_realTime ? (m_realTime.get()->*query)() : 0; }

void RankMgr::OpenLeaderboard()
{
    if (UserSDK* sdk = UserSDK::Current()) {
        sdk->Login_Zhudong([](bool signedIn) {
            // Looked up again, because the SDK current at the request need not be the one current
            // when sign-in ends.
            UserSDK* now = UserSDK::Current();
            if (signedIn && now)
                now->ShowLeaderboardUI();
        });
    }
}

void RankMgr::BeginRealTime(const std::string& leaderboardId)
{
    if (!m_realTime)
        m_realTime = std::make_unique<RealTimeRank>();
    if (UserSDK* sdk = UserSDK::Current()) {
        // The id is captured by copy since the caller's string may be gone by the answer.
        // m_realTime needs no check here: it was made above and nothing resets it.
        sdk->Login_JinMo([this, leaderboardId](bool signedIn) {
            if (signedIn)
                m_realTime->Begin(leaderboardId);
        });
    }
}

void RankMgr::ReportLevel()
{
    const std::string board = GameSettings::LevelLeaderboardId();
    const int furthest = GameParams::_OpenMaxLv();
    // Passes through the ReportScore handler above, so a board that is not configured is dropped
    // there, while the live score below is still updated. The reload comes last, so the page is
    // asked for after the report.
    MessageSender::Send<MessageId::ReportScore>(std::string_view(board), std::int64_t{furthest});
    MessageSender::Send<MessageId::UpdateRealTimeScore>(furthest);
    if (m_realTime)
        m_realTime->Reload();
}
