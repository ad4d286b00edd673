#pragma once
// TaskManager: the "Task" table of daily and cumulative tasks.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/Task.h"
#include "game/config/TableManager.h"

#include <optional>
#include <vector>

class TaskManager : public TableManager {
public:
    // The record with `key`, or null.
    static const Task* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const Task*>> GetDatas();

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Task"; }
    const RecordType& GetTableType() const override { return Task::Type(); }

private:
    static TaskManager& Instance();
};
