/*
 * Keeps the handlers in m_entries, with m_slots and m_filter as an index over them. Add() extends
 * the index or has it rebuilt larger; Remove() rebuilds it because the entry positions stored in
 * the slots shift.
 */
#include "game/core/MessageHandlerMap.h"

#include <utility>

bool MessageHandlerMap::Add(std::uint16_t id, MessageHandler handler)
{
    if (Find(id))
        return false;
    m_entries.push_back({ id, std::make_unique<MessageHandler>(std::move(handler)) });
    // The fifth handler makes 20 > 16, so 16 slots become 32; Rebuild() places the new entry too.
    if (m_entries.size() * 4 > m_slots.size())
        Rebuild(m_slots.empty() ? 16 : m_slots.size() * 2);
    else
        Place(id, static_cast<std::uint32_t>(m_entries.size() - 1));
    return true;
}

void MessageHandlerMap::Remove(std::uint16_t id)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            // Linear probing cannot simply empty a slot; removal is rare, so rebuild.
            Rebuild(m_slots.size());
            return;
        }
    }
}

void MessageHandlerMap::Clear()
{
    m_entries.clear();
    m_slots.clear();
    // A zeroed filter keeps Find() from probing the now empty slot array.
    for (std::uint64_t& word : m_filter)
        word = 0;
}

void MessageHandlerMap::Rebuild(std::size_t slotCount)
{
    m_slots.assign(slotCount, Slot {});
    m_shift = 32;
    // 16 slots take four halvings, leaving a shift of 28 and homes from 0 to 15.
    for (std::size_t n = slotCount; n > 1; n /= 2)
        --m_shift;
    for (std::uint64_t& word : m_filter)
        word = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        Place(m_entries[i].id, static_cast<std::uint32_t>(i));
}

void MessageHandlerMap::Place(std::uint16_t id, std::uint32_t entry)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(id);
    while (m_slots[i].key != EmptyKey)
        i = (i + 1) & mask;
    m_slots[i] = { id, entry };
    // Ids 9 and 265 share bit 9 of word 0, so a bit cannot be cleared for one id alone.
    m_filter[(id >> 6) & 3] |= std::uint64_t { 1 } << (id & 63);
}
