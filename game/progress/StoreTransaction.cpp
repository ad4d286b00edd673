#include "game/progress/StoreTransaction.h"

#include "game/core/PlayerPrefsMgr.h"

#include <algorithm>

StoreTransaction::StoreTransaction() = default;

StoreTransaction::~StoreTransaction() { Commit(); }

void StoreTransaction::Add(engine::KeyValueStore::Entry entry)
{
    auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.key == entry.key; });
    if (same != m_entries.end())
        same->value = std::move(entry.value);
    else
        m_entries.push_back(std::move(entry));
}

const engine::KeyValueStore::Value* StoreTransaction::Find(std::string_view key) const
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [key](const auto& e) { return e.key == key; });
    return found != m_entries.end() ? &found->value : nullptr;
}

bool StoreTransaction::Commit()
{
    // The buffered preferences are flushed even with nothing added here: the
    // change may lie entirely in them (a hint paid in coins, a level's stars).
    const bool written = PlayerPrefsMgr::FlushPendingWith(m_entries);
    m_entries.clear();
    return written;
}
