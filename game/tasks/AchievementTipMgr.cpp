/*
 * Shows rank tips and turns reached tasks into achievement percentages for the user services. Init
 * first collects the top level of each achievement, then registers the handlers, then goes through
 * the tasks already reached. Both the message and that first pass end in Report, which relies on
 * the collected levels and on the figures reported so far.
 */
#include "game/tasks/AchievementTipMgr.h"

#include "game/config/GameSettings.h"
#include "game/config/TaskManager.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/UserSDK.h"
#include "game/tasks/AchievementTipWnd.h"
#include "game/tasks/TaskData.h"

#include <algorithm>

AchievementTipMgr::AchievementTipMgr() = default;

AchievementTipMgr::~AchievementTipMgr() = default;

void AchievementTipMgr::Init()
{
    // The highest level of each achievement, once: a report then costs no table walk.
    if (const auto rows = TaskManager::GetDatas()) {
        for (const Task* row : *rows) {
            // A name seen for the first time starts at 0, so levels 1, 3 and 2 leave 3.
            if (!row->achievement.empty())
                m_topLevels[row->achievement] = std::max(m_topLevels[row->achievement], row->lv);
        }
    }
    RegisterHandler<MessageId::QueryAchievementTipReady>([](SignalMessage&) { return IntResult::True(); });
    RegisterHandler<MessageId::ShowRankUpTip>([this](IntMessage& m) {
        ShowRank(m.Value);
        return IntResult::True();
    });
    RegisterHandler<MessageId::AchievementReached>([this](TaskDataMessage& m) {
        if (m.TaskItem)
            Report(*m.TaskItem);
    });
    // Achievements reached before this module was there (the tasks load first).
    if (TaskListResult* list = MessageSender::Send<MessageId::QueryTaskList>(); list && list->Tasks) {
        for (const TaskData& task : *list->Tasks) {
            if (task._HaveChengjiu() && task._Progress >= task._MaxProgress())
                Report(task);
        }
    }
}

void AchievementTipMgr::ShowRank(int rank)
{
    if (!m_window)
        m_window = std::make_unique<AchievementTipWnd>();
    // Opened before the rank is set, because the window's ShowRank does nothing while it is
    // closed.
    m_window->Open();
    m_window->ShowRank(rank);
}

// The task must have an achievement name, as the pointer is used unchecked; Init and
// TaskData::SetProgress test _HaveChengjiu first.
void AchievementTipMgr::Report(const TaskData& task)
{
    const std::string& name = *task._ChengjiuName;
    const auto found = m_topLevels.find(name);
    const int top = found != m_topLevels.end() ? found->second : 0;
    // Without a positive top level there is nothing to divide by, and a task without a level has
    // no share to report.
    if (top <= 0 || task._Lv() <= 0)
        return;
    // Level 2 of 5 gives 40 percent; the min keeps the figure at 100 or below.
    const float percent = 100.0f * static_cast<float>(std::min(task._Lv(), top)) / static_cast<float>(top);
    // After 40, another 40 or a 20 stops here, while 60 goes on.
    if (const auto reported = m_reported.find(name); reported != m_reported.end() && reported->second >= percent)
        return;
    m_reported[name] = percent;
    const std::string id = GameSettings::Text("/services/achievements/" + name);
    if (UserSDK* services = UserSDK::Current(); services && !id.empty())
        services->SetAchievement(id, percent);
}
