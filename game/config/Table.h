#pragma once
// Table<Record>: the configuration table whose rows are Records, in the file
// Record::TableName, parsed on first use (TableManager). Its static reads are
// the API of the game's table classes (ThemeManager, TaskManager, ...): they
// act on the run's current table of that kind (the game's root makes one of
// each, see ConfigTables) and find nothing while there is none.

#include "engine/core/ScopedCurrent.h"
#include "game/config/TableManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class Record>
class Table : public TableManager, public engine::ScopedCurrent<Table<Record>> {
public:
    // The record with `key`, or null.
    static const Record* GetSingleData(int key)
    {
        Table* table = Table::Current();
        return table ? As<Record>(table->Get(key)) : nullptr;
    }
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const Record*>> GetDatas()
    {
        Table* table = Table::Current();
        return table ? AsList<Record>(table->Load()) : std::nullopt;
    }
    // The first record whose Name is `name`, or null (tables with a Name column).
    static const Record* FirstNamed(std::string_view name)
    {
        if (const auto all = GetDatas()) {
            for (const Record* record : *all) {
                if (record->Name == name)
                    return record;
            }
        }
        return nullptr;
    }
    // Whether some record's URL is `url` (tables with a URL column).
    static bool HasUrl(std::string_view url)
    {
        if (const auto all = GetDatas()) {
            for (const Record* record : *all) {
                if (record->URL == url)
                    return true;
            }
        }
        return false;
    }

    bool Open() const override { return true; }
    std::string GetTableName() const override { return Record::TableName; }
    const RecordType& GetTableType() const override { return Record::Type(); }
};
