#pragma once
// TableColumn: how a table column named in line 2 lands in a record member.
// Each record class lists its columns once (see Theme::Type()); the helpers
// below make one column per member type.

#include "game/config/TableCell.h"
#include "game/config/TableRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TableColumn {
    std::string name;     // the member's name, as written in line 2
    std::string typeName; // the member's type, for the data-error log line
    // Converts the cell and stores it in the record; false when it does not convert.
    std::function<bool(TableRecord&, std::string_view)> assign;
};

template <class R>
TableColumn IntColumn(std::string name, int R::*member)
{
    return { std::move(name), "int",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToInt(cell, static_cast<R&>(r).*member); } };
}

template <class R>
TableColumn UInt16Column(std::string name, std::uint16_t R::*member)
{
    return { std::move(name), "uint16",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToUInt16(cell, static_cast<R&>(r).*member); } };
}

template <class R>
TableColumn ByteColumn(std::string name, std::uint8_t R::*member)
{
    return { std::move(name), "byte",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToByte(cell, static_cast<R&>(r).*member); } };
}

template <class R>
TableColumn FloatColumn(std::string name, float R::*member)
{
    return { std::move(name), "float",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToFloat(cell, static_cast<R&>(r).*member); } };
}

template <class R>
TableColumn DoubleColumn(std::string name, double R::*member)
{
    return { std::move(name), "double",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToDouble(cell, static_cast<R&>(r).*member); } };
}

template <class R>
TableColumn StringColumn(std::string name, std::string R::*member)
{
    return { std::move(name), "string",
        [member](TableRecord& r, std::string_view cell) { return TableCell::ToString(cell, static_cast<R&>(r).*member); } };
}

// An enum member; `names` lists its enumerators with their values.
template <class R, class E>
TableColumn EnumColumn(std::string name, std::string typeName, E R::*member, std::vector<std::pair<std::string, int>> names)
{
    return { std::move(name), std::move(typeName), [member, names = std::move(names)](TableRecord& r, std::string_view cell) {
                int value = 0;
                if (!TableCell::ToEnum(cell, names, value))
                    return false;
                static_cast<R&>(r).*member = static_cast<E>(value);
                return true;
            } };
}
