#pragma once
// TaskMgr: counts what the player does into the tasks (TaskDataMgr) and opens
// the task window.
//
//   TaskProgress (type, amount, add)   AddProgress -> 0
//   OpenTaskWnd                        opens TaskWnd on the list -> 1
//   QueryClaimableTasks                the claimable tasks of the last save step
//   QueryTaskList                      the live list (TaskListResult)
//
// At its Init it loads the list, starts the day (a new calendar day resets
// the daily tasks) and counts the login: Daily_Login 1, and a login day for
// the LJ_Login tasks. Ticked: every full minute of running time adds the
// minutes to LJ_Time; once a second the save step runs (and a day that began
// meanwhile is started and its login counted), then ClaimableTaskCount
// carries the claimable count.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"

#include <memory>

class TaskDataMgr;
class TaskWnd;

class TaskMgr final : public MessageModule, public IModule, public ITickable {
public:
    static constexpr int MinuteMs = 60000;
    static constexpr int SaveStepMs = 1000;

    TaskMgr();
    ~TaskMgr() override;

    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    TaskDataMgr* Data() const { return m_data.get(); }
    TaskWnd* Window() const { return m_window.get(); }

private:
    void RegisterHandlers();
    void CountLogin();
    void SaveStep();
    void OpenWindow();

    std::unique_ptr<TaskDataMgr> m_data;
    std::unique_ptr<TaskWnd> m_window;
    int m_minuteMs = 0;
    int m_saveMs = 0;
};
