/*
 * Keeps the run's task list: the constructor merges the saved text with the table and binds each
 * task to its row. Progress and new days then change the tasks in place and set m_dirty, and Save
 * writes the list when that flag is set. The pointers handed out by GetShowData point into this
 * list, so it must not be resized while they are in use.
 */
#include "game/tasks/TaskDataMgr.h"

#include "engine/core/Log.h"
#include "game/config/Serialization.h"
#include "game/config/TaskManager.h"
#include "game/core/DateUtils.h"
#include "game/core/PlayerPrefsMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace {

// How far a shown task is: 1 for a target of 0 with progress, -1 for none of
// either (the lowest), else progress / target.
float Ratio(const TaskData& task)
{
    if (task._MaxProgress() == 0)
        return task._Progress > 0 ? 1.0f : -1.0f;
    // 3 of 4 gives 0.75. Progress is not capped at the target, so 6 of 4 gives 1.5 and sorts
    // higher still.
    return static_cast<float>(task._Progress) / static_cast<float>(task._MaxProgress());
}

// A saved task as it may be kept: no negative progress, no day outside the year.
TaskData Sane(const TaskData& saved)
{
    TaskData task = saved;
    task._Progress = std::max(0, task._Progress);
    // 366 is the last day of a leap year; 0 means no day mark.
    if (task._Time < 0 || task._Time > 366)
        task._Time = 0;
    return task;
}

} // namespace

TaskDataMgr::TaskDataMgr()
{
    const std::optional<std::vector<const Task*>> rows = TaskManager::GetDatas();
    m_tableLoaded = rows.has_value() && !rows->empty();
    if (!m_tableLoaded) {
        engine::Log::Error("TaskDataMgr: no task table, no tasks this run");
        return;
    }
    bool changed = false;
    m_tasks = Restore(PlayerPrefsMgr::GetString(SaveKey), *rows, changed);
    // A merged list that differs from the saved one is written at the next Save.
    m_dirty = changed;
    // Restored tasks carry no row, and until they are bound they read as target 0 and type 0.
    Bind();
}

std::vector<TaskData> TaskDataMgr::Restore(std::string_view saved, const std::vector<const Task*>& rows, bool& changed)
{
    std::map<int, TaskData> byId;
    std::size_t savedCount = 0;
    if (!saved.empty()) {
        if (const auto list = Serialization<TaskData>::FromJson(saved)) {
            savedCount = list->ToList().size();
            // Duplicates still count in savedCount, so a list with a repeated ID is seen as
            // changed and written again without it.
            for (const TaskData& task : list->ToList())
                byId.emplace(task._TaskID, Sane(task)); // the first of an ID counts
        }
    }
    std::vector<TaskData> tasks;
    tasks.reserve(rows.size());
    int kept = 0;
    // Going by rows gives the result the table's order, whatever the order of the saved tasks.
    for (const Task* row : rows) {
        TaskData task;
        task._TaskID = row->ID;
        if (const auto found = byId.find(row->ID); found != byId.end()) {
            task = found->second;
            ++kept;
        }
        tasks.push_back(task);
    }
    // Saved IDs 1, 2 and 9 against rows 1, 2 and 3 give kept 2, added 1 and dropped 1. The counts
    // are compared as well as the IDs because equal sizes can hide a swap.
    const int added = static_cast<int>(rows.size()) - kept;
    const int dropped = static_cast<int>(savedCount) - kept;
    changed = added > 0 || dropped > 0;
    if (!saved.empty() && changed)
        engine::Log::Info("task list changed with the table: kept " + std::to_string(kept) + ", new " + std::to_string(added) + ", dropped "
                          + std::to_string(dropped));
    return tasks;
}

void TaskDataMgr::Bind()
{
    // The first achievement of each type, in table order.
    std::map<int, const std::string*> achievements;
    // A pass of its own, since a task may come before the row that names its type's achievement.
    // emplace keeps the first name; the pointers lead into the table rows, which must stay loaded.
    for (const TaskData& task : m_tasks) {
        if (const Task* row = TaskManager::GetSingleData(task._TaskID); row && !row->achievement.empty())
            achievements.emplace(row->bType, &row->achievement);
    }
    for (TaskData& task : m_tasks) {
        task._Data = TaskManager::GetSingleData(task._TaskID);
        const auto found = task._Data ? achievements.find(task._Data->bType) : achievements.end();
        task._ChengjiuName = found != achievements.end() ? found->second : nullptr;
    }
}

int TaskDataMgr::Today() { return DateUtils::DayOfYear(); }

// Whole days of 86400 seconds: 200000 seconds gives 2. Unlike the day of the year, this number
// does not start over in January, so BeginDay can compare it.
int TaskDataMgr::DayNumber() { return static_cast<int>(std::floor(DateUtils::EpochSeconds() / 86400.0)); }

bool TaskDataMgr::BeginDay()
{
    const int today = DayNumber();
    const int saved = PlayerPrefsMgr::GetInt(DayKey, -1);
    // With nothing saved the day reads as -1, so the first run starts a day. Without a table it
    // returns before the day is stored, leaving the reset for a later run.
    if (today <= saved || !m_tableLoaded)
        return false;
    PlayerPrefsMgr::SetInt(DayKey, today);
    for (TaskData& task : m_tasks) {
        // Cleared for all tasks, since AddProgress skips a daily task marked today and AddLoginDay
        // a login task marked today.
        task._Time = 0;
        if (task._IsDaily()) {
            task._Progress = 0;
            task._Claimed = false;
        }
    }
    m_dirty = true;
    return true;
}

void TaskDataMgr::AddProgress(TaskType type, int amount, bool add)
{
    const int today = Today();
    // By index: a completed daily task reports LJ_CompleteDaily, which comes
    // back here before this loop ends.
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        TaskData& task = m_tasks[i];
        // Other tasks go on counting past their target.
        if (task._Type() != type || (task._IsDaily() && task._Time == today))
            continue;
        // Added in 64 bits so the sum cannot overflow before it is clamped to 0 or above. With
        // progress 2 and amount 3, adding gives 5 and setting gives 3.
        const long long next = static_cast<long long>(amount) + (add ? task._Progress : 0);
        task.SetProgress(static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX)), today);
    }
    m_dirty = true;
}

void TaskDataMgr::AddLoginDay()
{
    const int today = Today();
    for (TaskData& task : m_tasks) {
        if (task._Type() != TaskType::LJ_Login || task._Time == today)
            continue;
        task.SetProgress(task._Progress + 1, today);
        // SetProgress marks the day only for a reached task. A login task at 3 of 7 needs the mark
        // too, or a second call today would count it twice.
        task._Time = today;
    }
    m_dirty = true;
}

void TaskDataMgr::Save()
{
    // Written before the old day marks are cleared; clearing them does not set m_dirty.
    if (m_dirty)
        SaveNow();
    const int today = Today();
    int claimable = 0;
    for (TaskData& task : m_tasks) {
        if (task._Time != today)
            task._Time = 0;
        claimable += task._CanClaim() ? 1 : 0;
    }
    m_claimable = claimable;
}

void TaskDataMgr::SaveNow()
{
    m_dirty = false;
    // Skipped without a table, when the empty list would replace the saved one.
    if (m_tableLoaded)
        PlayerPrefsMgr::SetString(SaveKey, Serialization<TaskData>(m_tasks).ToJson());
}

// Each call refills the same list, so an earlier result changes with it.
const std::vector<TaskData*>& TaskDataMgr::GetShowData(int filter)
{
    m_shown.clear();
    std::vector<TaskType> taken;
    for (TaskData& task : m_tasks) {
        // Claimed tasks are passed over before their type is noted, so once the first of a type is
        // claimed the next one takes its place.
        if (task._Claimed || (filter != -1 && (task._IsDaily() ? 1 : 0) != filter))
            continue;
        if (std::find(taken.begin(), taken.end(), task._Type()) != taken.end())
            continue;
        taken.push_back(task._Type());
        m_shown.push_back(&task);
    }
    // Stable, so tasks with equal ratios stay in table order.
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [](const TaskData* a, const TaskData* b) { return Ratio(*a) > Ratio(*b); });
    return m_shown;
}
