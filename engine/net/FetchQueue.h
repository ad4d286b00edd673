#pragma once
// FetchQueue: the locked hand-over of finished fetches from the download
// worker to the main thread. The worker pushes; the main thread takes all.

#include "engine/net/FetchResult.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

using FetchId = std::uint64_t;

struct FinishedFetch {
    FetchId id = 0;
    FetchResult result;
};

class FetchQueue {
public:
    void Push(FinishedFetch fetch);
    std::vector<FinishedFetch> TakeAll();
    std::size_t Size() const;

private:
    mutable std::mutex m_mutex;
    std::vector<FinishedFetch> m_finished;
};

} // namespace engine
