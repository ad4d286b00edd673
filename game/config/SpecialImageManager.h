#pragma once
// SpecialImageManager: the "SpecialImage" table.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/SpecialImage.h"
#include "game/config/TableManager.h"

#include <optional>
#include <vector>

class SpecialImageManager : public TableManager {
public:
    // The record keyed (i mod n) + 1, n being the number of records, so any
    // index — negative ones too — wraps around the table. Null when empty.
    static const SpecialImage* GetSingleData(int i);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const SpecialImage*>> GetDatas();

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "SpecialImage"; }
    const RecordType& GetTableType() const override { return SpecialImage::Type(); }

private:
    static SpecialImageManager& Instance();
};
