/*
 * Turns bus messages, logins and running time into task progress, all of it held by the data
 * object that Init makes. Tick feeds two separate millisecond counters, one for played minutes and
 * one for the save step, which is also where a new day is noticed. Init must run before Tick and
 * the handlers, as both use the data unchecked.
 */
#include "game/tasks/TaskMgr.h"

#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskWnd.h"

TaskMgr::TaskMgr() = default;

TaskMgr::~TaskMgr() = default;

void TaskMgr::Init()
{
    m_data = std::make_unique<TaskDataMgr>();
    // Handlers first: the login below may complete a daily task, whose report
    // (LJ_CompleteDaily) comes back through the bus.
    RegisterHandlers();
    m_data->BeginDay();
    CountLogin();
}

void TaskMgr::Release() { ClearHandlers(); }

void TaskMgr::RegisterHandlers()
{
    RegisterHandler<MessageId::TaskProgress>([this](TaskProgressMessage& m) {
        m_data->AddProgress(m.TaskKind, m.Amount, m.Flag);
        return IntResult::False();
    });
    RegisterHandler<MessageId::OpenTaskWnd>([this](SignalMessage&) {
        OpenWindow();
        return IntResult::True();
    });
    RegisterHandler<MessageId::QueryClaimableTasks>([this](SignalMessage&) {
        return IntResult::Create(m_data->ClaimableCount());
    });
    RegisterHandler<MessageId::QueryTaskList>([this](SignalMessage&) { return TaskListResult::Create(&m_data->Tasks()); });
}

void TaskMgr::CountLogin()
{
    m_data->AddProgress(TaskType::Daily_Login, 1, true);
    m_data->AddLoginDay();
}

bool TaskMgr::Tick(int ms)
{
    m_minuteMs += ms;
    if (m_minuteMs >= MinuteMs) {
        // Credits whole minutes and keeps the rest: 125000 ms adds 2 and leaves 5000.
        m_data->AddProgress(TaskType::LJ_Time, m_minuteMs / MinuteMs, true);
        m_minuteMs %= MinuteMs;
    }
    m_saveMs += ms;
    if (m_saveMs > SaveStepMs) {
        // Takes off one step only, so a 3500 ms tick saves once and leaves 2500 for the next
        // ticks.
        m_saveMs -= SaveStepMs;
        SaveStep();
    }
    return true;
}

void TaskMgr::SaveStep()
{
    if (m_data->BeginDay()) {
        CountLogin();
        if (m_window && m_window->IsOpen())
            m_window->Refill();
    }
    m_data->Save();
    MessageSender::Send<MessageId::ClaimableTaskCount>(m_data->ClaimableCount());
}

void TaskMgr::OpenWindow()
{
    if (!m_window)
        m_window = std::make_unique<TaskWnd>();
    m_window->Open();
    // Follows Open because Refill does nothing until the window is open and has found its list.
    m_window->Init(*m_data);
}
