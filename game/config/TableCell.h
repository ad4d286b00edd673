#pragma once
// TableCell: turns the text of one table cell into a member value. Numbers
// must be the whole cell in decimal ("12x" fails); ASCII white space around
// them is tolerated. Each function leaves `out` alone and answers false when
// the text does not convert.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableCell {
public:
    static bool ToInt(std::string_view cell, int& out);
    static bool ToUInt16(std::string_view cell, std::uint16_t& out);
    static bool ToByte(std::string_view cell, std::uint8_t& out);
    static bool ToFloat(std::string_view cell, float& out);
    static bool ToDouble(std::string_view cell, double& out);
    // Always succeeds: "" becomes ", then outer quotes are dropped from a
    // text longer than two characters that starts and ends with one.
    static bool ToString(std::string_view cell, std::string& out);
    // An enumerator by its exact name, or any integer value.
    static bool ToEnum(std::string_view cell, const std::vector<std::pair<std::string, int>>& names, int& out);
};
