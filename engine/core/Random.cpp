/*
 * Draws numbers from one seeded engine, so repeating a run takes the same order of calls as well
 * as the same seed.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive)
{
    // An empty range returns without advancing the engine.
    if (maxExclusive <= min)
        return min;
    // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(m_engine);
}

float Random::Range(float min, float max)
{
    if (max <= min)
        return min;
    std::uniform_real_distribution<float> dist(min, max);
    return dist(m_engine);
}

double Random::Value()
{
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(m_engine);
}

} // namespace engine
