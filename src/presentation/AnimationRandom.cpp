/*
 * Draws animation numbers and builds the clip names that go with them, such as "Click_03".
 */
#include "src/presentation/AnimationRandom.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace hairsalon {

int DrawAnimationNumber(int min, int max, int& previous) {
    if (max < min) std::swap(min, max);
    // The upper bound of Range is exclusive, hence the + 1.
    int n = engine::Random::Range(min, max + 1);
    while (max > min && n == previous) n = engine::Random::Range(min, max + 1);
    previous = n;
    return n;
}

void AnimationNameWithNumber(std::string_view base, int number, std::string& out) {
    out.assign(base);
    out += '_';
    // 7 becomes "_07" and 12 "_12"; a negative number gets no padding.
    if (number >= 0 && number < 10) out += '0';
    out += std::to_string(number);
}

}  // namespace hairsalon
