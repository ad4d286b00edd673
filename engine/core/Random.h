#pragma once
// Random: the one seeded random source of a run (`--seed N`), so every run
// with the same seed deals the same boards.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed), m_seed(seed) {}

    void Seed(std::uint64_t seed)
    {
        m_engine.seed(seed);
        m_seed = seed;
    }
    // The seed of the source, for sources of their own that follow `--seed`
    // without drawing from this one.
    std::uint64_t SeedValue() const { return m_seed; }
    // An int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    // A double in [0, 1).
    double Value();

private:
    std::mt19937_64 m_engine;
    std::uint64_t m_seed = 1;
};

} // namespace engine
