#pragma once
// EffectManager: the "effects" table.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/Effect.h"
#include "game/config/TableManager.h"

#include <optional>
#include <string_view>
#include <vector>

class EffectManager : public TableManager {
public:
    // The record with `key`, or null.
    static const Effect* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const Effect*>> GetDatas();
    // Whether some record's URL is `url`.
    static bool Exsit(std::string_view url);
    // The first record named `name`, or null. The caller loads the effect
    // asset at its URL (the effects module owns the particle systems).
    static const Effect* LoadByName(std::string_view name);

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "effects"; }
    const RecordType& GetTableType() const override { return Effect::Type(); }

private:
    static EffectManager& Instance();
};
