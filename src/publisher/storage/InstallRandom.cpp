/*
 * Serves all its draws from one lazily created generator, so Seed makes the Unit, Range and Token
 * calls after it repeatable.
 */
#include "src/publisher/storage/InstallRandom.h"

#include <random>

namespace hairsalon {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 rng{std::random_device{}()};
    return rng;
}
}  // namespace

double InstallRandom::Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

int InstallRandom::Range(int min, int maxExclusive) {
    // The distribution requires min <= max; this check also keeps maxExclusive - 1 from
    // overflowing.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

std::string InstallRandom::Token(int length) {
    static constexpr char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string token;
    // Indices 0 to 35 leave out the array's closing null.
    for (int i = 0; i < length; ++i) token += kChars[Range(0, 36)];
    return token;
}

void InstallRandom::Seed(uint64_t seed) { Generator().seed(seed); }

}  // namespace hairsalon
