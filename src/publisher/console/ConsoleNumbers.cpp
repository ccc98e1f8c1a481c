/*
 * Formats numbers through std::to_chars in a stack buffer, so the result does not depend on the
 * locale, and appends them to the caller's string.
 */
#include "src/publisher/console/ConsoleNumbers.h"

#include <charconv>
#include <cmath>

namespace hairsalon {

void ConsoleNumbers::AppendDecimal(std::string& out, double value, bool integer_digit) {
    if (!std::isfinite(value)) {
        out += "0";
        return;
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // A value too long for the buffer, such as 1e70, also reads "0".
    if (ec != std::errc()) {
        out += "0";
        return;
    }
    // Two decimals are always present, so trimming stops at the point: "100.00" becomes "100." and
    // then "100".
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    while (text.ends_with('0')) text.remove_suffix(1);
    if (text.ends_with('.')) text.remove_suffix(1);
    // The sign is set aside so that -0.001, written "-0.00", ends as "0" and not "-0".
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (!integer_digit && text.starts_with("0")) text.remove_prefix(1);
    if (text.empty() || text == "0") {
        out += "0";
        return;
    }
    if (negative) out += '-';
    out += text;
}

void ConsoleNumbers::AppendInt(std::string& out, long long value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<size_t>(end - buffer));
}

void ConsoleNumbers::AppendTenths(std::string& out, double value) {
    char buffer[64];
    // NaN and infinities are written as "0.0".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0.0,
                                   std::chars_format::fixed, 1);
    if (ec != std::errc()) return;
    out.append(buffer, static_cast<size_t>(end - buffer));
}

}  // namespace hairsalon
