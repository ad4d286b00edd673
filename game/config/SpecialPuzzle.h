#pragma once
// SpecialPuzzle: one special picture series and what opens it.

#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

class SpecialPuzzle : public TableRecord {
public:
    int _ID = 0;
    int _Condition = 0;
    int _Value = 0;

    int Key() const override { return _ID; }
    // The columns of the "SpecialPuzzle" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "SpecialPuzzle";
};
