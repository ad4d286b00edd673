#pragma once
// SoundManager: the "sound" table.
// The static operations work on the run's one instance (see PerRunInstance).

#include "game/config/Sound.h"
#include "game/config/TableManager.h"

#include <optional>
#include <string_view>
#include <vector>

class SoundManager : public TableManager {
public:
    // The record with `key`, or null.
    static const Sound* GetSingleData(int key);
    // All records in file order, or std::nullopt when the table failed to load.
    static std::optional<std::vector<const Sound*>> GetDatas();
    // Whether some record's URL is `url`.
    static bool Exsit(std::string_view url);
    // The first record named `name`, or null. Loading the clip at its URL is
    // the sound module's job: it holds the audio device, the table does not.
    static const Sound* GetSingleData(std::string_view name);

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "sound"; }
    const RecordType& GetTableType() const override { return Sound::Type(); }

private:
    static SoundManager& Instance();
};
