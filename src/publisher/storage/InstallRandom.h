#pragma once
// InstallRandom: draws that must differ from one install to the next (the web-analytics
// sampling, the A/B test, the anonymous session id), taken from the system's entropy and
// kept apart from the game's seeded numbers: a headless run with a fixed seed would
// otherwise put every install into the same test, and drawing here never shifts what the
// game draws.
#include <cstdint>
#include <string>

namespace hairsalon {

class InstallRandom {
public:
    // Uniform in [0, 1).
    static double Unit();
    // Uniform in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // `length` characters of 0-9 and A-Z.
    static std::string Token(int length);
    // Repeatable draws (tests).
    static void Seed(uint64_t seed);
};

}  // namespace hairsalon
