#pragma once
// BottleColor: a colour by id, written in HTML notation ("#RRGGBB" or
// "#RRGGBBAA"; "#RGB" and "#RGBA" are read too).

#include "engine/core/Geometry.h"
#include "game/config/RecordType.h"
#include "game/config/TableRecord.h"

#include <string>

class BottleColor : public TableRecord {
public:
    int ID = 0;
    std::string Value;
    // The parsed colour, worked out on the first GetColor().
    mutable bool _LoadColor = false;
    mutable engine::Color _Color;

    int Key() const override { return ID; }
    // Transparent black for ID 0, else the colour of Value. A Value that is
    // not a hex colour logs once and gives opaque white, which stands out on
    // screen where a transparent colour would hide the mistake.
    engine::Color GetColor() const;

    // The columns of the "Color" table.
    static const RecordType& Type();
    // The table file under "cfg/".
    static constexpr const char* TableName = "Color";
};
