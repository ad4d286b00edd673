/*
 * Keeps each value as a variant in an ordered map, so writing a key again replaces its type along
 * with its value. Writes are counted even when nothing changes; deletes are not counted.
 */
#include "engine/kv/MemoryStore.h"

namespace engine {

std::optional<int> MemoryStore::GetInt(std::string_view key)
{
    // The map's std::less<> comparator lets find take the view without building a string.
    auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<int>(it->second))
        return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> MemoryStore::GetString(std::string_view key)
{
    auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

bool MemoryStore::HasKey(std::string_view key) { return m_values.find(key) != m_values.end(); }

bool MemoryStore::SetInt(std::string_view key, int value)
{
    m_values.insert_or_assign(std::string(key), Value(value));
    ++m_writeCount;
    return true;
}

bool MemoryStore::SetString(std::string_view key, std::string_view value)
{
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
    ++m_writeCount;
    return true;
}

bool MemoryStore::DeleteKey(std::string_view key)
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return false;
    m_values.erase(it);
    return true;
}

bool MemoryStore::WriteBatch(const std::vector<Entry>& entries)
{
    // Entries are applied in order, so the last one wins for a repeated key: two entries for one
    // new key add 2 to the write count but 1 to the size.
    for (const Entry& entry : entries) {
        m_values.insert_or_assign(entry.key, entry.value);
        ++m_writeCount;
    }
    return true;
}

} // namespace engine
