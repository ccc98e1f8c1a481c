#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& engineRng() {
    static std::mt19937 rng(12345u);
    return rng;
}
}  // namespace

void Random::Seed(uint32_t seed) { engineRng().seed(seed); }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engineRng()); }

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engineRng());
}

}  // namespace engine
