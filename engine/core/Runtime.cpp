/*
 * Keeps references to the run's services and stamps each frame's time from the clock.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Clock.h"

namespace engine {

Runtime::Runtime(Clock& clock, Random& random, KeyValueStore& store, Resources& resources)
    : m_clock(clock), m_random(random), m_store(store), m_resources(resources)
{
}

void Runtime::BeginFrame()
{
    const double now = m_clock.SecondsSinceStart();
    // The first frame has no predecessor, so its delta is 0. This must read the old time before
    // the next line replaces it.
    m_frame.deltaTime = m_started ? static_cast<float>(now - m_frame.time) : 0.0f;
    m_frame.time = now;
    m_frame.frameCount += 1;
    m_started = true;
}

} // namespace engine
