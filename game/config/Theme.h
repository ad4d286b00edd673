#pragma once
// Theme: one background or frame the player can own and pick.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class Theme : public TableRecord {
public:
    int _ID = 0;
    std::string _Res;
    std::string _SmallRes;
    int _Type = 0;
    int _Song = 0;

    int Key() const override { return _ID; }
    // The columns of the "Theme" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "Theme";
};
