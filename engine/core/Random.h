#pragma once
// Random: the one seeded random source of a run (`--seed N`), so every run
// with the same seed deals the same boards.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    // An int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    // A double in [0, 1).
    double Value();

private:
    std::mt19937_64 m_engine;
};

} // namespace engine
