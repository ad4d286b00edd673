#pragma once
// ServicesSDK: the user services on our own game services (puzzle-services,
// or the same code in-process), through one ServiceChannel.
//
// Sign-in (both kinds): already signed in -> the callback hears true at once.
// Otherwise, one at a time (a sign-in asked for while one runs is dropped and
// its callback never called): with an identity from an earlier sign-up, ask
// the services whose token it is; a token they do not know is forgotten and
// the player signs up anew (a new player with a name the services pick).
// Services that cannot be reached sign a known player in all the same (the
// token is checked again with every request), so the game works offline;
// with no identity yet the sign-in fails.
//
// Reports (scores, achievement percents and steps) are made only while
// signed in; they wait in the ReportOutbox (in the save) and go one at a time,
// in order. One the services took leaves it; one that did not reach them (no
// answer, 429, 5xx) waits and goes again later, 5 s after the first failure
// and twice as long after each further one, up to 5 minutes; scores refused
// as rising too fast wait a minute while the other reports go on; one the
// services refuse for good (a bad field, an unknown board) is dropped with a
// log line.
//
// The windows: ShowLeaderboardUI opens LeaderboardWnd, ShowAchievementsUI
// AchievementsWnd; both are kept here and reopened.
//
// Achievement ids are the services' ids, or the names settings.json maps to
// them under "/services/achievements".

#include "game/social/ReportOutbox.h"
#include "game/social/ServiceChannel.h"
#include "game/social/ServicesIdentity.h"
#include "game/platform/UserSDK.h"
#include "services/client/ClientRecords.h"
#include "services/client/RequestBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AchievementsWnd;
class LeaderboardWnd;

class ServicesSDK final : public UserSDK {
public:
    static constexpr float SilentSignInDelaySeconds = 2.0f;
    static constexpr int PageRows = 30;
    static constexpr float FirstRetrySeconds = 5.0f;
    static constexpr float LastRetrySeconds = 300.0f;
    static constexpr float TooFastRetrySeconds = 60.0f;

    using AchievementsCallback = std::function<void(const std::vector<services::Achievement>* achievements)>;

    // Talks through `channel`; null: no services this run (every sign-in fails).
    explicit ServicesSDK(std::unique_ptr<ServiceChannel> channel);
    ~ServicesSDK() override;

    bool Login_Zhudong(BoolCallback callback) override;
    bool Login_JinMo(BoolCallback callback = nullptr) override;
    bool Logout() override;
    // Hands over the answers that arrived, makes the silent sign-in 2 s after
    // the start and sends the reports that wait.
    void Update(float deltaSeconds) override;
    bool IsAuthenticated() override { return m_signedIn; }
    bool IsAvailable() override { return m_channel != nullptr; }
    void SetAchievement(const std::string& achievementId, float percent) override;
    void SetAchievementStep(const std::string& achievementId, int steps) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    // While signed out, or without services, the callbacks hear null at once.
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, LeaderboardTimeSpan timeSpan,
                    PageCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) override;
    void LoadMoreScores(const ScorePageToken& token, int rowCount, PageCallback callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    std::string GetUserName() override;
    std::string GetUserId() override;

    // For the windows: renames the player (the callback tells whether the
    // services took the name), and the player's achievements (null: none could be loaded).
    void SetUserName(const std::string& name, BoolCallback callback);
    void LoadAchievements(AchievementsCallback callback);

    // The services' id of an achievement: the one settings.json gives a name, else the id as given.
    static std::string AchievementServiceId(const std::string& id);

    bool SigningIn() const { return m_signingIn; }
    const ReportOutbox& Outbox() const { return m_outbox; }
    LeaderboardWnd* Leaderboard() const { return m_leaderboardWnd.get(); }
    AchievementsWnd* Achievements() const { return m_achievementsWnd.get(); }

private:
    using Answer = std::function<void(const services::ServiceResponse&)>;

    bool SignIn(BoolCallback callback);
    void OnMe(const services::ServiceResponse& response);
    void SignUp();
    void OnSignedUp(const services::ServiceResponse& response);
    void FinishSignIn(bool signedIn);
    // Sends a request that carries the token; a token the services refuse signs the player out.
    void SendSigned(const services::ServiceRequest& request, Answer answer);
    void TokenRefused();
    services::RequestBuilder Requests() const { return services::RequestBuilder(m_identity.token); }

    void Queue(const PendingReport& report);
    void SendNextReport();
    void OnReportAnswer(const PendingReport& sent, const services::ServiceResponse& response);
    void LoadPage(const services::ServiceRequest& request, PageCallback callback);

    std::unique_ptr<ServiceChannel> m_channel;
    ServicesIdentity m_identity;
    ReportOutbox m_outbox;
    bool m_signedIn = false;
    bool m_signingIn = false;
    BoolCallback m_signInCallback;
    float m_silentSignInIn = SilentSignInDelaySeconds; // below 0 once made
    bool m_reportInFlight = false;
    float m_retryIn = 0.0f;        // the reports wait while above 0
    float m_retryStep = FirstRetrySeconds;
    float m_scoresHeldIn = 0.0f;   // the scores wait while above 0
    std::unique_ptr<LeaderboardWnd> m_leaderboardWnd;
    std::unique_ptr<AchievementsWnd> m_achievementsWnd;
};
