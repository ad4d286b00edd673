#pragma once
// SpecialPuzzleManager: the "SpecialPuzzle" table.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/SpecialPuzzle.h"
#include "game/config/TableManager.h"

#include <optional>
#include <vector>

class SpecialPuzzleManager : public TableManager {
public:
    // The record with `key`, or null.
    static const SpecialPuzzle* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const SpecialPuzzle*>> GetDatas();

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "SpecialPuzzle"; }
    const RecordType& GetTableType() const override { return SpecialPuzzle::Type(); }

private:
    static SpecialPuzzleManager& Instance();
};
