#pragma once
// SpecialImage: one picture of the special series.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class SpecialImage : public TableRecord {
public:
    int _ID = 0;
    std::string _Res;

    int Key() const override { return _ID; }
    // The columns of the "SpecialImage" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "SpecialImage";
};
