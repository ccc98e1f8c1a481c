#pragma once
// The random-number rule shared by the animation components: uniform from min to
// max inclusive, drawn again while it repeats the previous number (when the range
// holds more than one), and remembered as the previous number.
#include <string>
#include <string_view>

namespace hairsalon {

int DrawAnimationNumber(int min, int max, int& previous);

// `base` + "_" + the number as two digits, written into `out` (its storage is reused).
void AnimationNameWithNumber(std::string_view base, int number, std::string& out);

}  // namespace hairsalon
