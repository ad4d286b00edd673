#pragma once
// Effect: a named particle effect and the resource address of its asset.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class Effect : public TableRecord {
public:
    int ID = 0;
    std::string Name;
    std::string URL;

    int Key() const override { return ID; }
    // The columns of the "effects" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "effects";
};
