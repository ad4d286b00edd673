/*
 * Turns the game's calls into requests on the channel; each answer comes back through a lambda
 * that Poll runs inside Update. m_signedIn gates the loads, the renames and the reports: without
 * it a load hears null or an empty list at once, a rename hears false and a report is skipped.
 * These requests all go through SendSigned, so a refused token is dealt with in one place. Reports
 * pass from Queue to SendNextReport to OnReportAnswer, which starts the next one until the outbox
 * gives none or a wait begins.
 */
#include "game/social/ServicesSDK.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"
#include "game/social/AchievementsWnd.h"
#include "game/social/LeaderboardWnd.h"
#include "services/client/AnswerParser.h"

#include <algorithm>

namespace {

using services::AnswerParser;
using services::ServiceResponse;

constexpr int StatusUnauthorised = 401;
constexpr int StatusTooFast = 422;
constexpr int StatusTooManyRequests = 429;

bool Succeeded(const ServiceResponse& response) { return response.status >= 200 && response.status <= 299; }

// No answer, or one that says to come back later.
bool WorthRetrying(const ServiceResponse& response)
{
    return response.status == 0 || response.status == StatusTooManyRequests || response.status >= 500;
}

services::TimeSpan ServiceSpan(LeaderboardTimeSpan span)
{
    switch (span) {
    case LeaderboardTimeSpan::Daily: return services::TimeSpan::Daily;
    case LeaderboardTimeSpan::Weekly: return services::TimeSpan::Weekly;
    case LeaderboardTimeSpan::AllTime: break;
    }
    return services::TimeSpan::AllTime;
}

LeaderboardTimeSpan GameSpan(const std::string& name)
{
    if (name == "daily")
        return LeaderboardTimeSpan::Daily;
    // Any other name, an unknown one included, counts as all time.
    return name == "weekly" ? LeaderboardTimeSpan::Weekly : LeaderboardTimeSpan::AllTime;
}

LeaderboardScore GameScore(const services::ScoreRow& row) { return LeaderboardScore{row.rank, row.score, row.userId, row.name}; }

LeaderboardScorePage GamePage(const services::ScorePage& page)
{
    LeaderboardScorePage read;
    read.leaderboardId = page.leaderboard;
    read.timeSpan = GameSpan(page.span);
    read.total = page.total;
    for (const services::ScoreRow& row : page.rows)
        read.scores.push_back(GameScore(row));
    if (page.player)
        read.playerScore = GameScore(*page.player);
    // The board's id goes along with each token, because LoadMoreScores gets nothing but the
    // ScorePageToken to build its request from.
    read.next = ScorePageToken{page.leaderboard, page.nextToken};
    read.previous = ScorePageToken{page.leaderboard, page.previousToken};
    return read;
}

} // namespace

std::string ServicesSDK::AchievementServiceId(const std::string& id)
{
    std::string pointer = "/services/achievements/";
    // In a JSON pointer "/" separates levels and "~" starts an escape, so both are escaped within
    // an id: "a/b~c" is looked up as "a~1b~0c". Unescaped, the slash would make the lookup go one
    // level deeper.
    for (char c : id)
        pointer += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    const std::string configured = GameSettings::Text(pointer);
    return configured.empty() ? id : configured;
}

ServicesSDK::ServicesSDK(std::unique_ptr<ServiceChannel> channel) : m_channel(std::move(channel))
{
    // The identity depends on the channel's address, so without a channel it stays unknown. The
    // outbox is loaded either way.
    if (m_channel)
        m_identity = ServicesIdentity::Load(m_channel->Address());
    m_outbox.Load();
}

ServicesSDK::~ServicesSDK() = default;

// --- Sign-in

bool ServicesSDK::Login_Zhudong(BoolCallback callback) { return SignIn(std::move(callback)); }

bool ServicesSDK::Login_JinMo(BoolCallback callback) { return SignIn(std::move(callback)); }

bool ServicesSDK::SignIn(BoolCallback callback)
{
    if (m_signedIn) {
        if (callback)
            callback(true);
        return true;
    }
    // True here tells only that a sign-in is running; its outcome goes to the callback of the call
    // that started it.
    if (m_signingIn)
        return true;
    m_signingIn = true;
    // Stored before the branches below, since without a channel FinishSignIn runs, and calls it,
    // before SignIn returns.
    m_signInCallback = std::move(callback);
    if (!m_channel)
        FinishSignIn(false);
    else if (m_identity.Known())
        m_channel->Send(Requests().Me(), [this](const ServiceResponse& response) { OnMe(response); });
    else
        SignUp();
    return true;
}

void ServicesSDK::OnMe(const ServiceResponse& response)
{
    if (response.status == StatusUnauthorised) {
        // TokenRefused must come first: it empties the identity, so the sign-up request is built
        // without the refused token. The sign-in goes on, and its callback hears only how the
        // sign-up ends.
        TokenRefused();
        SignUp();
        return;
    }
    // Only a readable answer updates the stored name; when the services cannot be reached, the
    // player keeps the name from the save.
    if (const std::optional<services::SignInAnswer> me = AnswerParser::SignIn(response)) {
        m_identity.name = me->name;
        m_identity.Save();
    }
    // Status 0, 429 and 5xx say nothing against the token, so the known player gets in. Another
    // refusal, such as 404, fails the sign-in but leaves the identity stored for the next try.
    FinishSignIn(Succeeded(response) || WorthRetrying(response));
}

void ServicesSDK::SignUp()
{
    m_channel->Send(Requests().SignUp(), [this](const ServiceResponse& response) { OnSignedUp(response); });
}

void ServicesSDK::OnSignedUp(const ServiceResponse& response)
{
    const std::optional<services::SignInAnswer> created = AnswerParser::SignIn(response);
    // An answer without a token is as useless as none: the identity would not count as Known, and
    // later requests could not prove who the player is.
    if (!created || created->token.empty()) {
        engine::Log::Warning("game services: no sign-up (" + std::to_string(response.status) + ")");
        FinishSignIn(false);
        return;
    }
    m_identity = ServicesIdentity{m_channel->Address(), created->userId, created->name, created->token};
    m_identity.Save();
    FinishSignIn(true);
}

void ServicesSDK::FinishSignIn(bool signedIn)
{
    // Both flags change before anything else runs, because SendNextReport returns at once unless
    // m_signedIn is set, and the callback may ask for the state or sign in again.
    m_signingIn = false;
    m_signedIn = signedIn;
    if (signedIn)
        SendNextReport();
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another sign-in can store its own without overwriting the one being run.
    BoolCallback callback = std::move(m_signInCallback);
    m_signInCallback = nullptr;
    if (callback)
        callback(signedIn);
}

bool ServicesSDK::Logout()
{
    // Ends the session only: identity and outbox stay, so the next sign-in asks for the same
    // player and then sends the reports still waiting.
    m_signedIn = false;
    return true;
}

void ServicesSDK::TokenRefused()
{
    engine::Log::Warning("game services: the player's token is not known there any more; signing up anew");
    m_signedIn = false;
    // The address is kept, since it names the services and not the player; the empty token makes
    // Known() false.
    m_identity = ServicesIdentity{m_identity.address, "", "", ""};
    ServicesIdentity::Forget();
}

void ServicesSDK::SendSigned(const services::ServiceRequest& request, Answer answer)
{
    m_channel->Send(request, [this, answer = std::move(answer)](const ServiceResponse& response) {
        // Of several requests in flight with the same refused token, the first 401 signs the
        // player out; one that arrives while signed out does not forget the identity again.
        if (response.status == StatusUnauthorised && m_signedIn)
            TokenRefused();
        // Runs after TokenRefused, so OnReportAnswer finds m_signedIn false on a 401 and its
        // Login_JinMo starts a real sign-in instead of returning early.
        answer(response);
    });
}

std::string ServicesSDK::GetUserName() { return m_signedIn ? m_identity.name : std::string(); }

std::string ServicesSDK::GetUserId() { return m_signedIn ? m_identity.userId : std::string(); }

// --- The per-frame step

void ServicesSDK::Update(float deltaSeconds)
{
    // Answers come first, so the timers and the sign-in state they change already count in this
    // frame.
    if (m_channel)
        m_channel->Poll();
    // Fires once, as a value below 0 fails the first test from then on. With steps of 0.5 s the 2
    // s reach exactly 0 on the fourth call, and the sign-in starts on the fifth.
    if (m_silentSignInIn >= 0.0f && (m_silentSignInIn -= deltaSeconds) < 0.0f)
        Login_JinMo();
    // Both timers are counted down before either result is used; joined in one || expression, the
    // scores' timer would stand still on a frame where the retry is due.
    const bool retryDue = m_retryIn > 0.0f && (m_retryIn -= deltaSeconds) <= 0.0f;
    const bool scoresDue = m_scoresHeldIn > 0.0f && (m_scoresHeldIn -= deltaSeconds) <= 0.0f;
    if (retryDue || scoresDue)
        SendNextReport();
}

// --- Reports

void ServicesSDK::SetAchievement(const std::string& achievementId, float percent)
{
    // Percents above 100 are cut to 100; negative ones and NaN fail the test and are not queued.
    if (percent >= 0.0f)
        Queue(PendingReport{PendingReport::Kind::Percent, AchievementServiceId(achievementId), 0, std::min(100.0, double{percent})});
}

void ServicesSDK::SetAchievementStep(const std::string& achievementId, int steps)
{
    if (steps > 0)
        Queue(PendingReport{PendingReport::Kind::Steps, AchievementServiceId(achievementId), steps, 0.0});
}

void ServicesSDK::ReportScore(std::int64_t score, const std::string& leaderboardId)
{
    if (score >= 0)
        Queue(PendingReport{PendingReport::Kind::Score, leaderboardId, score, 0.0});
}

void ServicesSDK::Queue(const PendingReport& report)
{
    // Only a signed-in player reports; reports of a signed-out one are skipped.
    if (!m_signedIn || report.id.empty())
        return;
    // The report enters the outbox before it is sent and leaves it only through Delivered or Drop,
    // so a lost answer does not lose the report.
    m_outbox.Add(report);
    SendNextReport();
}

void ServicesSDK::SendNextReport()
{
    // These guards let any caller try at any time: at most one report is under way, which keeps
    // the order, and none goes during a retry wait.
    if (!m_signedIn || m_reportInFlight || m_retryIn > 0.0f || !m_channel)
        return;
    // The argument tells the outbox whether scores are held, so the other kinds can still go
    // during that minute.
    const std::optional<PendingReport> next = m_outbox.Next(m_scoresHeldIn > 0.0f);
    if (!next)
        return;
    const services::RequestBuilder requests = Requests();
    services::ServiceRequest request;
    switch (next->kind) {
    case PendingReport::Kind::Score: request = requests.ReportScore(next->id, next->amount); break;
    case PendingReport::Kind::Percent: request = requests.SetAchievementPercent(next->id, next->percent); break;
    case PendingReport::Kind::Steps: request = requests.IncrementAchievement(next->id, next->amount, next->number); break;
    }
    m_reportInFlight = true;
    // The lambda takes a copy of the report, as `next` is gone by the time a later Poll brings the
    // answer.
    SendSigned(request, [this, sent = *next](const ServiceResponse& response) { OnReportAnswer(sent, response); });
}

void ServicesSDK::OnReportAnswer(const PendingReport& sent, const ServiceResponse& response)
{
    // Cleared before the branches, since every way on from here, at once or later, ends in
    // SendNextReport, which refuses while it is set.
    m_reportInFlight = false;
    if (Succeeded(response)) {
        m_outbox.Delivered(sent);
        // A delivery ends the run of failures, so the next one waits 5 s again.
        m_retryStep = FirstRetrySeconds;
    } else if (response.status == StatusUnauthorised) {
        // The report waits for the new player the next sign-in makes.
        Login_JinMo();
        // Returns without sending, as nobody is signed in yet; FinishSignIn calls SendNextReport
        // once the new player is there.
        return;
    } else if (response.status == StatusTooFast && sent.kind == PendingReport::Kind::Score) {
        // The score stays in the outbox and only scores are held: the SendNextReport below goes on
        // with the other kinds. The last branch would drop this status for good.
        m_scoresHeldIn = TooFastRetrySeconds;
    } else if (WorthRetrying(response)) {
        // The wait is taken before the step doubles: failures in a row wait 5, 10, 20, 40, 80 and
        // 160 s, then 300 s each, since 320 is cut to the limit.
        m_retryIn = m_retryStep;
        m_retryStep = std::min(m_retryStep * 2.0f, LastRetrySeconds);
        return;
    } else {
        engine::Log::Warning("game services refused a report of " + sent.id + " for good (" + std::to_string(response.status) +
                             " " + AnswerParser::ErrorText(response) + ")");
        // A report that can never succeed has to leave the outbox, or it would be sent again and
        // again ahead of those behind it.
        m_outbox.Drop(sent);
    }
    SendNextReport();
}

// --- Loads

void ServicesSDK::LoadPage(const services::ServiceRequest& request, PageCallback callback)
{
    if (!m_signedIn || !m_channel) {
        if (callback)
            callback(nullptr);
        return;
    }
    SendSigned(request, [callback = std::move(callback)](const ServiceResponse& response) {
        const std::optional<services::ScorePage> page = AnswerParser::Page(response);
        if (!callback)
            return;
        if (!page) {
            callback(nullptr);
            return;
        }
        const LeaderboardScorePage read = GamePage(*page);
        // The page lives on this lambda's stack, so the pointer is good only during the call; a
        // callback that needs the rows later must copy them.
        callback(&read);
    });
}

void ServicesSDK::LoadScores(const std::string& leaderboardId, LeaderboardStart start, LeaderboardTimeSpan timeSpan,
                             PageCallback callback)
{
    const auto from = start == LeaderboardStart::PlayerCentered ? services::LeaderboardStart::PlayerCentred
                                                                : services::LeaderboardStart::Top;
    LoadPage(Requests().LoadScores(leaderboardId, from, ServiceSpan(timeSpan), PageRows), std::move(callback));
}

void ServicesSDK::LoadMoreScores(const ScorePageToken& token, int rowCount, PageCallback callback)
{
    if (token.IsEmpty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    // The row count is kept within 1 to PageRows: 0 asks for 1 row, 100 for 30.
    LoadPage(Requests().LoadMoreScores(token.leaderboardId, token.token, std::clamp(rowCount, 1, PageRows)), std::move(callback));
}

void ServicesSDK::LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback)
{
    if (!m_signedIn || !m_channel || userIds.empty()) {
        if (callback)
            callback({});
        return;
    }
    SendSigned(Requests().Profiles(userIds), [callback = std::move(callback)](const ServiceResponse& response) {
        std::vector<UserProfile> profiles;
        // An answer that cannot be read becomes an empty list, so the callback cannot tell a
        // failed load from one that found no users.
        for (const services::PlayerProfile& profile : AnswerParser::Profiles(response).value_or(std::vector<services::PlayerProfile>{}))
            profiles.push_back(UserProfile{profile.userId, profile.name});
        if (callback)
            callback(profiles);
    });
}

void ServicesSDK::LoadAchievements(AchievementsCallback callback)
{
    if (!m_signedIn || !m_channel) {
        if (callback)
            callback(nullptr);
        return;
    }
    SendSigned(Requests().Achievements(), [callback = std::move(callback)](const ServiceResponse& response) {
        const std::optional<std::vector<services::Achievement>> achievements = AnswerParser::Achievements(response);
        // Points into the local optional, so the list must be copied to outlive the callback.
        if (callback)
            callback(achievements ? &*achievements : nullptr);
    });
}

void ServicesSDK::SetUserName(const std::string& name, BoolCallback callback)
{
    if (!m_signedIn || !m_channel) {
        if (callback)
            callback(false);
        return;
    }
    SendSigned(Requests().Rename(name), [this, callback = std::move(callback)](const ServiceResponse& response) {
        const std::optional<services::SignInAnswer> renamed = AnswerParser::SignIn(response);
        if (renamed) {
            // Takes the name from the answer, not the one asked for, so the game shows what the
            // services stored.
            m_identity.name = renamed->name;
            m_identity.Save();
        }
        if (callback)
            callback(renamed.has_value());
    });
}

// --- Windows

void ServicesSDK::ShowLeaderboardUI()
{
    // Made on the first call and kept; the board's id is read only then, and later calls reopen
    // the same window.
    if (!m_leaderboardWnd)
        m_leaderboardWnd = std::make_unique<LeaderboardWnd>(*this, GameSettings::LevelLeaderboardId());
    m_leaderboardWnd->Open();
}

void ServicesSDK::ShowAchievementsUI()
{
    if (!m_achievementsWnd)
        m_achievementsWnd = std::make_unique<AchievementsWnd>(*this);
    m_achievementsWnd->Open();
}
