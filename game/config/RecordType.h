#pragma once
// RecordType: what the parser needs to know of a record class — how to make
// an empty record and which columns it has.

#include "game/config/TableColumn.h"
#include "game/config/TableRecord.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct RecordType {
    std::string name;
    std::function<std::unique_ptr<TableRecord>()> create;
    std::vector<TableColumn> columns;

    // The column description of the member `memberName`, or null.
    const TableColumn* FindColumn(std::string_view memberName) const
    {
        for (const TableColumn& column : columns) {
            if (column.name == memberName)
                return &column;
        }
        return nullptr;
    }
};

using RecordList = std::vector<std::unique_ptr<TableRecord>>;
