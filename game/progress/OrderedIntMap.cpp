/*
 * Keeps the pairs in a vector for their order and a hash index from key to vector position for
 * lookup. Set is the only place that adds to either, which keeps them in step, and positions stay
 * valid because entries are not erased or moved within the order.
 */
#include "game/progress/OrderedIntMap.h"

#include "game/config/Serialization.h"

OrderedIntMap::OrderedIntMap(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        Set(entry.key, entry.value);
}

std::optional<int> OrderedIntMap::Find(int key) const
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return std::nullopt;
    return m_entries[found->second].value;
}

void OrderedIntMap::Set(int key, int value)
{
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_entries[found->second].value = value;
        return;
    }
    // The size before push_back is the position the new entry will get, so the index must be
    // filled first.
    m_index.emplace(key, m_entries.size());
    m_entries.push_back({ key, value });
}

bool OrderedIntMap::Insert(int key, int value)
{
    if (Contains(key))
        return false;
    Set(key, value);
    return true;
}

std::string OrderedIntMap::ToJson() const
{
    // Builds two parallel lists: the single pair 12 to 2 becomes {"keys":[12],"values":[2]}.
    std::vector<int> keys;
    std::vector<int> values;
    keys.reserve(m_entries.size());
    values.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        keys.push_back(entry.key);
        values.push_back(entry.value);
    }
    // The map wrapper would write its keys sorted; the store keeps insertion order.
    SerializationJson::Json json = SerializationJson::Json::object();
    json["keys"] = SerializationJson::WriteList(keys);
    json["values"] = SerializationJson::WriteList(values);
    return SerializationJson::Dump(json);
}

std::optional<OrderedIntMap> OrderedIntMap::FromJson(std::string_view text)
{
    const std::optional<Serialization<int, int>> stored = Serialization<int, int>::FromJson(text);
    if (!stored)
        return std::nullopt;
    OrderedIntMap map;
    const size_t pairs = std::min(stored->keys.size(), stored->values.size());
    // Going through Set merges repeated keys: keys 5, 7, 5 with values 1, 2, 3 load as 5 to 3,
    // then 7 to 2.
    for (size_t i = 0; i < pairs; ++i)
        map.Set(stored->keys[i], stored->values[i]);
    return map;
}
