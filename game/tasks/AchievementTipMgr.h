#pragma once
// AchievementTipMgr: the rank tips and the achievements.
//
//   QueryAchievementTipReady      -> 1
//   ShowRankUpTip (rank)          opens AchievementTipWnd on that rank -> 1
//   AchievementReached (task)     reports the task's achievement to the user
//                                 services (UserSDK::SetAchievement)
//
// An achievement is named by the task table ("ach_login"); its service id is
// settings.json's "/services/achievements/<name>". Its progress is the level
// ("lv") of the reached task over the highest level of that achievement, in
// percent; only a higher figure than the one reported before is sent. At its
// Init it reports every achievement the saved tasks had already reached.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <map>
#include <memory>
#include <string>

class AchievementTipWnd;
struct TaskData;

class AchievementTipMgr final : public MessageModule, public IModule {
public:
    AchievementTipMgr();
    ~AchievementTipMgr() override;

    void Init() override;
    void Release() override { ClearHandlers(); }

    AchievementTipWnd* Window() const { return m_window.get(); }
    // The progress last reported per achievement name, in percent.
    const std::map<std::string, float, std::less<>>& Reported() const { return m_reported; }

private:
    void ShowRank(int rank);
    void Report(const TaskData& task);

    std::unique_ptr<AchievementTipWnd> m_window;
    std::map<std::string, float, std::less<>> m_reported;
    std::map<std::string, int, std::less<>> m_topLevels; // the highest level of each achievement
};
