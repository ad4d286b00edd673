#pragma once
// TaskDataMgr: the list of tasks, one per row of the task table in table
// order, with their progress, saved under "TaskDataMgrs" (buffered, the list
// form {"target":[...]}).
//
// Loading keeps what the player earned across changes of the table: a saved
// task whose ID is still a row keeps its progress, claim and day; a row with
// no saved task starts fresh; saved tasks of rows that are gone are dropped.
// A list that does not parse starts fresh (logged). Without a table there are
// no tasks and nothing is ever written, so a broken table cannot wipe a save.
//
// Days. Daily tasks count one calendar day: the first time the local date is
// later than the day saved under "TaskDataDay" (days since 1970), every daily
// task starts again from 0, unclaimed, and every day mark (_Time) is cleared.
// A clock set back resets nothing (the saved day stays ahead until it passes).
//
// Progress (AddProgress): every task of the type gains the amount (or is set
// to it), except a daily task that reached its target today. The save step,
// once a second, writes the list when it changed, clears the day marks of
// past days and counts the claimable tasks.

#include "game/core/TaskType.h"
#include "game/tasks/TaskData.h"

#include <string_view>
#include <vector>

class Task;

class TaskDataMgr {
public:
    static constexpr const char* SaveKey = "TaskDataMgrs";
    static constexpr const char* DayKey = "TaskDataDay";

    // Loads the saved list against the run's task table.
    TaskDataMgr();

    // The saved text restored against `rows` (table order), as loading does:
    // the merged list, and whether it differs from what was saved.
    static std::vector<TaskData> Restore(std::string_view saved, const std::vector<const Task*>& rows, bool& changed);

    // Starts a new day when the local date moved past the saved one; true when it did.
    bool BeginDay();
    void AddProgress(TaskType type, int amount, bool add);
    // Counts today for the LJ_Login tasks not counted today.
    void AddLoginDay();
    // The once-a-second step (see above).
    void Save();
    // Writes the list into the buffered preferences now, whatever changed.
    void SaveNow();
    void SetDirty() { m_dirty = true; }

    // The tasks to show: the first unclaimed one of each type in table order
    // whose IsDaily equals `filter` (-1: any), the most complete first. The
    // same list object every call.
    const std::vector<TaskData*>& GetShowData(int filter);

    std::vector<TaskData>& Tasks() { return m_tasks; }
    // The claimable tasks as of the last save step.
    int ClaimableCount() const { return m_claimable; }

    // Today as the tasks count it: the day of the year, and days since 1970.
    static int Today();
    static int DayNumber();

private:
    void Bind();

    std::vector<TaskData> m_tasks;
    std::vector<TaskData*> m_shown;
    bool m_dirty = false;
    bool m_tableLoaded = false;
    int m_claimable = 0;
};
