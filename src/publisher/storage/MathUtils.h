#pragma once
// MathUtils: tolerant number parsing. Saved numbers may carry a decimal comma or a decimal
// point depending on the device that wrote them; both read back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hairsalon {

// How one locale writes numbers.
struct NumberFormat {
    std::string name;
    std::string decimalMark;
    std::string groupMark;  // empty: no grouping
};

class MathUtils {
public:
    static double ParseDouble(std::string_view text, double default_val);
    static float ParseFloat(std::string_view text, float default_val);

    // The device's format, read from the environment's locale at first use.
    static const NumberFormat& DeviceFormat();
    static void SetDeviceFormat(NumberFormat format);
    // Every locale format known here, in the order they are tried.
    static const std::vector<NumberFormat>& KnownFormats();
    // The locale that last parsed a number when the device's did not (culture_info).
    static const std::optional<NumberFormat>& culture_info();
    static void ForgetCulture();

    // One strict attempt in one format (sign, grouping in the integer part, decimal mark,
    // exponent, surrounding white space). False with a reason when the text does not fit.
    static bool TryParse(std::string_view text, const NumberFormat& format, double& out, std::string& error);
    // The invariant "any style" attempt: also trailing signs, parentheses and the currency sign.
    static bool TryParseInvariantAny(std::string_view text, double& out, std::string& error);
};

}  // namespace hairsalon
