#pragma once
// Task: one daily or cumulative task.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class Task : public TableRecord {
public:
    int ID = 0;
    std::string Name;
    std::string Desc;
    int bType = 0;
    int StarNum = 0;
    int IsDaily = 0;
    int Reward = 0;
    int IntParams = 0;
    std::string StrParams;
    int UICoexist = 0;
    int lv = 0;
    std::string achievement;

    int Key() const override { return ID; }
    // The columns of the "Task" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "Task";
};
