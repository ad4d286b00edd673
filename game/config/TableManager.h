#pragma once
// TableManager: one configuration table, parsed on first access and kept for
// the rest of the run. A parse that fails leaves the table unloaded, so the
// next access tries (and logs) again.

#include "game/config/RecordType.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TableManager {
public:
    virtual ~TableManager() = default;

    // Whether the table may be read at all; the game's tables answer true.
    virtual bool Open() const { return false; }
    virtual std::string GetTableName() const = 0;
    // The record class of the table's rows.
    virtual const RecordType& GetTableType() const = 0;

    // All records in file order, or null when closed or the table failed to load.
    virtual const RecordList* Load();
    // Maps every key to its position; a repeated key points to its last row.
    virtual void BuildIndex();
    // The record with `key`, or null.
    virtual const TableRecord* Get(int key);

protected:
    // Typed views for the static operations of the table classes. The casts
    // are safe: every record of a table was made by its own RecordType.
    template <class T>
    static std::optional<std::vector<const T*>> AsList(const RecordList* records)
    {
        if (!records)
            return std::nullopt;
        std::vector<const T*> list;
        list.reserve(records->size());
        for (const auto& record : *records)
            list.push_back(static_cast<const T*>(record.get()));
        return list;
    }

    template <class T>
    static const T* As(const TableRecord* record) { return static_cast<const T*>(record); }

private:
    std::optional<RecordList> m_records;                  // "records": none until loaded
    std::optional<std::unordered_map<int, size_t>> m_index; // "index": none until loaded
};
