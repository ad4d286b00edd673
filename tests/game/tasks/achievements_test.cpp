// Achievements reach the user services as the tasks carrying them reach
// their targets: once per new level, also for what was reached before.

#include "game/tasks/support/TaskRun.h"

#include "game/core/MessageSender.h"
#include "game/platform/UserSDK.h"
#include "game/config/Serialization.h"
#include "game/tasks/AchievementTipMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class RecordingServices final : public UserSDK {
public:
    void SetAchievement(const std::string& id, float percent) override { reports.emplace_back(std::string(id), percent); }
    std::vector<std::pair<std::string, float>> reports;
};

TEST(Achievements, EachNewLevelOfAnAchievementIsReportedOnceAlsoThoseReachedBefore)
{
    engine::MemoryStore save;
    // Three login days reached in an earlier run: level 1 of 6 of "ach_login".
    save.SetString(TaskDataMgr::SaveKey, Serialization<TaskData>({ { 221, 3, false, 0 } }).ToJson());
    taskrun::TaskRun game(&save);
    RecordingServices services;
    AchievementTipMgr tips;
    game.Start();
    tips.Init();
    ASSERT_EQ(services.reports.size(), 1u);
    EXPECT_EQ(services.reports[0].first, "ach_login_0001");
    EXPECT_NEAR(services.reports[0].second, 100.0f / 6.0f, 0.01f);

    // Every login task counted today's login: the 7-day one stands at 1.
    for (int day = 0; day < 5; ++day)
        MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_Login, 1, true);
    EXPECT_EQ(services.reports.size(), 1u) << "the same level again: nothing new";
    MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_Login, 1, true); // 7 days
    ASSERT_EQ(services.reports.size(), 2u);
    EXPECT_NEAR(services.reports[1].second, 200.0f / 6.0f, 0.01f);
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_Share, 1, true);
    EXPECT_EQ(services.reports.size(), 2u) << "tasks without an achievement report none";
}

} // namespace
