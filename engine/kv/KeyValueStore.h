#pragma once
// KeyValueStore: int and string values by key, as the game's save data.
// A key holds one type; reading it as the other type answers "absent".

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~KeyValueStore() = default;

    // Absent key, or a key that holds the other type: std::nullopt.
    virtual std::optional<int> GetInt(std::string_view key) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    // Single writes, each durable on return.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;

    // Writes every entry in one transaction: all of them land, or none.
    virtual bool WriteBatch(const std::vector<Entry>& entries) = 0;
};

} // namespace engine
