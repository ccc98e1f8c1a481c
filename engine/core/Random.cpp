/*
 * Draws every number from one shared generator with a fixed default seed, so the same calls in the
 * same order repeat; a registry reset brings that seed back.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
constexpr uint32_t kDefaultSeed = 12345u;
std::mt19937& engineRng() {
    static std::mt19937 rng(kDefaultSeed);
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
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engineRng());
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Random", [] { Random::Seed(kDefaultSeed); });
}  // namespace

}  // namespace engine
