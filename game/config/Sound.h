#pragma once
// Sound: a named sound and the resource address of its clip.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class Sound : public TableRecord {
public:
    int ID = 0;
    std::string Name;
    std::string URL;

    int Key() const override { return ID; }
    // The columns of the "sound" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "sound";
};
