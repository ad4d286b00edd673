#pragma once
// StoreWithPowerCut: a save whose power goes off after `writesLeft` more
// writes: each single write or batch is one transaction, and none lands after
// the cut. What the disk holds stays in `disk`, for the next start.

#include "engine/kv/KeyValueStore.h"
#include "engine/kv/MemoryStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store_test {

class StoreWithPowerCut final : public engine::KeyValueStore {
public:
    explicit StoreWithPowerCut(engine::MemoryStore& disk) : m_disk(disk) {}

    std::optional<int> GetInt(std::string_view key) override { return m_disk.GetInt(key); }
    std::optional<std::string> GetString(std::string_view key) override { return m_disk.GetString(key); }
    bool HasKey(std::string_view key) override { return m_disk.HasKey(key); }
    bool SetInt(std::string_view key, int value) override { return Write() && m_disk.SetInt(key, value); }
    bool SetString(std::string_view key, std::string_view value) override
    {
        return Write() && m_disk.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return Write() && m_disk.DeleteKey(key); }
    bool WriteBatch(const std::vector<Entry>& entries) override { return Write() && m_disk.WriteBatch(entries); }

    std::optional<int> writesLeft; // none: the power stays on

private:
    bool Write()
    {
        if (!writesLeft)
            return true;
        if (*writesLeft == 0)
            return false;
        --*writesLeft;
        return true;
    }

    engine::MemoryStore& m_disk;
};

} // namespace store_test
