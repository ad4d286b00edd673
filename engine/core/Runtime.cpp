#include "engine/core/Runtime.h"

#include "engine/core/Clock.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
std::uint64_t g_lastSerial = 0;
}

Runtime::Runtime(Clock& clock, Random& random, KeyValueStore& store, Resources& resources)
    : m_clock(clock), m_random(random), m_store(store), m_resources(resources), m_previous(g_current)
{
    m_serial = ++g_lastSerial;
    g_current = this;
}

Runtime::~Runtime()
{
    if (g_current == this)
        g_current = m_previous;
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::BeginFrame()
{
    const double now = m_clock.SecondsSinceStart();
    m_frame.deltaTime = m_started ? static_cast<float>(now - m_frame.time) : 0.0f;
    m_frame.time = now;
    m_frame.frameCount += 1;
    m_started = true;
}

} // namespace engine
