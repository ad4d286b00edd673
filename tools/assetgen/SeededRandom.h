#pragma once
// SeededRandom: splitmix64, so the same seed draws the same numbers on every
// platform and library (std distributions may differ between implementations).

#include <cstdint>

namespace assetgen {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A double in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double min, double max) { return min + (max - min) * Unit(); }
    // An int in [min, maxExclusive).
    int Int(int min, int maxExclusive)
    {
        if (maxExclusive <= min)
            return min;
        return min + static_cast<int>(Next() % static_cast<std::uint64_t>(maxExclusive - min));
    }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t m_state;
};

} // namespace assetgen
