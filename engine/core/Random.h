#pragma once
// Random: the one seedable source of randomness, so headless runs repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform in [min, max] for floats.
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive) for ints; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform in [0, 1].
    static float value();
};

}  // namespace engine
