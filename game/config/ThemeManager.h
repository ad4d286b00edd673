#pragma once
// ThemeManager: the "Theme" table of backgrounds and frames.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/Theme.h"
#include "game/config/TableManager.h"

#include <optional>
#include <vector>

class ThemeManager : public TableManager {
public:
    // The record with `key`, or null.
    static const Theme* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const Theme*>> GetDatas();
    // The records whose _Type is `type`, in file order (empty when none or not loaded).
    static std::vector<const Theme*> GetDatas(int type);

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Theme"; }
    const RecordType& GetTableType() const override { return Theme::Type(); }

private:
    static ThemeManager& Instance();
};
