#pragma once
// OrderedIntMap: an int -> int map that enumerates in insertion order, as the
// progress store's maps do (the first background "in use" is the first one
// added, and the stored JSON lists pairs in the order they were added).
// Nothing is ever removed.
//
// Stored form: {"keys":[...],"values":[...]} with no white space. Reading pairs
// the first n entries, n being the shorter list's length; a key given twice
// keeps its first place and its later value.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class OrderedIntMap {
public:
    struct Entry {
        int key = 0;
        int value = 0;
    };

    OrderedIntMap() = default;
    OrderedIntMap(std::initializer_list<Entry> entries);

    bool Contains(int key) const { return m_index.contains(key); }
    // The value of `key`, or std::nullopt.
    std::optional<int> Find(int key) const;
    // Inserts at the end, or overwrites in place.
    void Set(int key, int value);
    // Inserts at the end; false (nothing changes) when the key is present.
    bool Insert(int key, int value);
    int Count() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& Entries() const { return m_entries; }

    std::string ToJson() const;
    // std::nullopt (and a log line) when the text is not of the stored form.
    static std::optional<OrderedIntMap> FromJson(std::string_view text);

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, size_t> m_index; // key -> position in m_entries
};
