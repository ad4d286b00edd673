#pragma once
// TaskData: the saved state of one task (one per row of the task table).
// Only the stored fields live here; the row lookup and the derived values
// (target, reward, claimability) belong to the task logic.
//
// JSON: one object with "_TaskID", "_Progress", "_Claimed", "_Time" in that
// order (use nlohmann::ordered_json to keep the order). Reading is lenient:
// a missing or mistyped member keeps its default.

#include <nlohmann/json.hpp>

struct TaskData {
    int _TaskID = 0;        // ID of the task row
    int _Progress = 0;      // progress so far
    bool _Claimed = false;  // reward taken; a claimed task is never shown again
    int _Time = 0;          // day of the year the target was last reached (0 once passed)

    friend bool operator==(const TaskData&, const TaskData&) = default;
};

void to_json(nlohmann::json& json, const TaskData& task);
void from_json(const nlohmann::json& json, TaskData& task);
void to_json(nlohmann::ordered_json& json, const TaskData& task);
void from_json(const nlohmann::ordered_json& json, TaskData& task);
