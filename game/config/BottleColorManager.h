#pragma once
// BottleColorManager: the "Color" table.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/BottleColor.h"
#include "game/config/TableManager.h"

#include <optional>
#include <vector>

class BottleColorManager : public TableManager {
public:
    // The record with `key`, or null.
    static const BottleColor* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const BottleColor*>> GetDatas();

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Color"; }
    const RecordType& GetTableType() const override { return BottleColor::Type(); }

private:
    static BottleColorManager& Instance();
};
