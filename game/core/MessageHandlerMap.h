#pragma once
// MessageHandlerMap: id -> handler for one module, built for the dispatcher's
// hot path. Every send asks every registered table, so a lookup is one probe
// into a small open-addressed index of 8-byte slots. Handlers are stored once, each in its own allocation, so the
// index can be rebuilt without moving a handler that is running.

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
    const MessageHandler* Find(std::uint16_t id) const;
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

    void Rebuild(std::size_t slotCount);
    void Place(std::uint16_t id, std::uint32_t entry);
    std::size_t Home(std::uint16_t id) const;

    std::vector<Entry> m_entries;
    // Size is a power of two, at most a quarter full, so that a miss (the
    // common case: most tables lack most ids) usually ends at the first slot.
    std::vector<Slot> m_slots;
    int m_shift = 32;  // 32 - log2(slot count)
};
