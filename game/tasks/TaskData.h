#pragma once
// TaskData: one task (one row of the task table) and its saved state.
//
// Saved: the four underscore fields, as one JSON object with "_TaskID",
// "_Progress", "_Claimed", "_Time" in that order (use nlohmann::ordered_json
// to keep the order). Reading is lenient: a missing or mistyped member keeps
// its default.
//
// Not saved: the row (_Data) and the achievement of the task's type
// (_ChengjiuName), which TaskDataMgr binds after loading; the derived values
// read them (a task without a row reads as target 0, reward 0, type 0).
//
// Reached: progress >= target, or progress > 0 for a target of 0.
// Claimable: reached and not claimed.

#include "game/core/TaskType.h"

#include <nlohmann/json.hpp>

#include <string>

class Task;

struct TaskData {
    int _TaskID = 0;        // ID of the task row
    int _Progress = 0;      // progress so far
    bool _Claimed = false;  // reward taken; a claimed task is never shown again
    int _Time = 0;          // day of the year the target was last reached (0 once passed)

    const Task* _Data = nullptr;                   // the row; null when the table has none
    const std::string* _ChengjiuName = nullptr;    // the first achievement of the type's rows, or null

    int _MaxProgress() const;
    int _IntParams() const { return _MaxProgress(); }
    int _Reward() const;
    TaskType _Type() const;
    bool _IsDaily() const;
    int _Lv() const;
    const std::string& _Desc() const;
    const std::string& _StrValue() const;
    bool _HaveChengjiu() const { return _ChengjiuName != nullptr; }
    bool _CanClaim() const;
    bool Reached(int progress) const;

    // Sets the progress to `value`. A reached task records today (day of the
    // year) in _Time; the call that reaches it also reports it: a daily task
    // as TaskProgress (LJ_CompleteDaily, 1, add), one with an achievement as
    // AchievementReached. Later progress reports nothing again (a report
    // costs every later one nothing; what was reached before a run started
    // is reported by the achievements at their start).
    void SetProgress(int value, int today);

    friend bool operator==(const TaskData& a, const TaskData& b)
    {
        return a._TaskID == b._TaskID && a._Progress == b._Progress && a._Claimed == b._Claimed && a._Time == b._Time;
    }
};

void to_json(nlohmann::json& json, const TaskData& task);
void from_json(const nlohmann::json& json, TaskData& task);
void to_json(nlohmann::ordered_json& json, const TaskData& task);
void from_json(const nlohmann::ordered_json& json, TaskData& task);
