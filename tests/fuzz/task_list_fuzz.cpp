// The stored task list against a task table: whatever the save holds, the
// tasks are the table's rows in its order, with no negative progress and no
// day outside the year.

#include "game/config/Task.h"
#include "game/tasks/TaskDataMgr.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<const Task*> Rows()
{
    static std::vector<std::unique_ptr<Task>> rows;
    static std::vector<const Task*> pointers;
    if (pointers.empty()) {
        for (int id : { 101, 102, 7, 221, 0, -3, 2147483647 }) {
            rows.push_back(std::make_unique<Task>());
            rows.back()->ID = id;
            pointers.push_back(rows.back().get());
        }
    }
    return pointers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string saved(reinterpret_cast<const char*>(data), size);
    const std::vector<const Task*> rows = Rows();
    bool changed = false;
    const std::vector<TaskData> tasks = TaskDataMgr::Restore(saved, rows, changed);
    if (tasks.size() != rows.size())
        std::abort();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]._TaskID != rows[i]->ID || tasks[i]._Progress < 0 || tasks[i]._Time < 0 || tasks[i]._Time > 366)
            std::abort();
    }
    return 0;
}
