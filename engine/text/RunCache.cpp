/*
 * Keeps rendered runs in a list ordered by latest use, with an index by key into it. Evict frees a
 * surface and subtracts its bytes; Insert then drops the entry from both structures, which must
 * stay in step.
 */
#include "engine/text/RunCache.h"

#include <SDL.h>

namespace engine {

namespace {

size_t SizeOf(const RunImage& image) { return image.surface ? static_cast<size_t>(image.surface->pitch) * image.surface->h : 0; }

} // namespace

RunCache::~RunCache()
{
    for (const Entry& entry : m_order)
        if (entry.second.surface)
            SDL_FreeSurface(entry.second.surface);
}

const RunImage* RunCache::Find(const std::string& key)
{
    auto it = m_index.find(key);
    if (it == m_index.end()) {
        ++m_misses;
        return nullptr;
    }
    ++m_hits;
    // splice moves the node without copying it, so the iterator in m_index stays valid.
    m_order.splice(m_order.begin(), m_order, it->second);
    return &it->second->second;
}

const RunImage* RunCache::Insert(const std::string& key, RunImage image)
{
    auto existing = m_index.find(key);
    if (existing != m_index.end()) {
        Evict(*existing->second);
        m_order.erase(existing->second);
        m_index.erase(existing);
    }
    m_order.emplace_front(key, image);
    m_index[key] = m_order.begin();
    m_bytes += SizeOf(image);
    // Under a 4 MB limit, a new 5 MB image stays, alone.
    while (m_bytes > m_byteLimit && m_order.size() > 1) {
        Evict(m_order.back());
        // This comes before pop_back because the key lives in the node.
        m_index.erase(m_order.back().first);
        m_order.pop_back();
    }
    return &m_order.front().second;
}

void RunCache::Evict(const Entry& entry)
{
    m_bytes -= SizeOf(entry.second);
    if (entry.second.surface)
        SDL_FreeSurface(entry.second.surface);
}

} // namespace engine
