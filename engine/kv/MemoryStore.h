#pragma once
// MemoryStore: a KeyValueStore that lives in memory, for tests and the
// in-process test driver.

#include "engine/kv/KeyValueStore.h"

#include <map>

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    std::optional<int> GetInt(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool WriteBatch(const std::vector<Entry>& entries) override;

    // How many writes reached the store (single writes and batch entries).
    int WriteCount() const { return m_writeCount; }
    size_t Size() const { return m_values.size(); }

private:
    std::map<std::string, Value, std::less<>> m_values;
    int m_writeCount = 0;
};

} // namespace engine
