/*
 * Prints a float with to_chars and parses that text back as a double; a failed print leaves the
 * plainly widened value.
 */
#include "src/salon/Record.h"

#include <charconv>

namespace hairsalon::record_detail {

double ShortFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    if (ec == std::errc()) std::from_chars(buffer, end, out);
    return out;
}

}  // namespace hairsalon::record_detail
