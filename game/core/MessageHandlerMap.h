#pragma once
// MessageHandlerMap: id -> handler for one module, built for the dispatcher's
// hot path. Every send asks every registered table, so a lookup is one probe
// into a small open-addressed index of 8-byte slots, behind a presence filter
// that turns away most ids without touching the index. Handlers are stored
// once, each in its own allocation, so the index can be rebuilt without
// moving a handler that is running.

#include "game/core/IMessageHandlerTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class MessageHandlerMap {
public:
    // False (and nothing changes) when the id already has a handler.
    bool Add(std::uint16_t id, MessageHandler handler);
    void Remove(std::uint16_t id);
    void Clear();
    // Inline: the dispatcher calls it once per registered table per send.
    const MessageHandler* Find(std::uint16_t id) const
    {
        if (!MayHave(id))
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(id);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == id)
                return m_entries[slot.entry].handler.get();
            if (slot.key == EmptyKey)
                return nullptr;
        }
    }
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        std::uint16_t id;
        std::unique_ptr<MessageHandler> handler;
    };
    struct Slot {
        std::uint32_t key = EmptyKey;
        std::uint32_t entry = 0;
    };
    static constexpr std::uint32_t EmptyKey = 0xFFFFFFFFu;

    // One bit per id modulo 256: a clear bit proves the id has no handler, so
    // most lookups end after a single load from the map itself.
    bool MayHave(std::uint16_t id) const { return (m_filter[(id >> 6) & 3] >> (id & 63)) & 1; }
    void Rebuild(std::size_t slotCount);
    void Place(std::uint16_t id, std::uint32_t entry);
    // Fibonacci hashing spreads neighbouring ids (a module's ids are often
    // consecutive) over the whole index.
    std::size_t Home(std::uint16_t id) const
    {
        return static_cast<std::size_t>((std::uint32_t { id } * 2654435769u) >> m_shift);
    }

    std::uint64_t m_filter[4] = {};  // first, so a probe touches one cache line
    std::vector<Entry> m_entries;
    // Size is a power of two, at most a quarter full, so that a miss (the
    // common case: most tables lack most ids) usually ends at the first slot.
    std::vector<Slot> m_slots;
    int m_shift = 32;  // 32 - log2(slot count)
};
