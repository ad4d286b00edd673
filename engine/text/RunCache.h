#pragma once
// RunCache: rendered runs of text (one font, size, colour, direction), kept
// so that drawing the same text again costs a lookup. The least recently used
// runs go first once the images pass a byte limit. The texts of a few screens
// take about 2 MB at the design size; every level adds new ones (its number,
// its counts), so without a tight bound the cache is a slow leak.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace engine {

struct RunImage {
    SDL_Surface* surface = nullptr; // RGBA32; owned by the cache
    int baseline = 0;               // rows from the top of the image to the baseline
    int originX = 0;                // columns from the image's left edge to the pen start
};

class RunCache {
public:
    explicit RunCache(size_t byteLimit = 4u << 20) : m_byteLimit(byteLimit) {}
    ~RunCache();
    RunCache(const RunCache&) = delete;
    RunCache& operator=(const RunCache&) = delete;

    // The image under `key`, or null. A hit makes it the most recent.
    const RunImage* Find(const std::string& key);
    // Stores `image` (taking its surface) and returns it; older images are
    // dropped to stay under the limit, but never the one just stored.
    const RunImage* Insert(const std::string& key, RunImage image);

    size_t Count() const { return m_index.size(); }
    size_t Bytes() const { return m_bytes; }
    std::uint64_t Hits() const { return m_hits; }
    std::uint64_t Misses() const { return m_misses; }

private:
    using Entry = std::pair<std::string, RunImage>;
    void Evict(const Entry& entry);

    size_t m_byteLimit;
    size_t m_bytes = 0;
    std::list<Entry> m_order; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::uint64_t m_hits = 0;
    std::uint64_t m_misses = 0;
};

} // namespace engine
