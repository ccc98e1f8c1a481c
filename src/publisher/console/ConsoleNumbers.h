#pragma once
// ConsoleNumbers: how the developer console writes numbers, into a caller's string (no
// allocation once it has room).
#include <string>

namespace hairsalon {

class ConsoleNumbers {
public:
    // At most two decimals, trailing zeros dropped. With `integer_digit` a value below one
    // keeps its "0" before the point ("0.##": 0.5 -> "0.5"), else not (".##": 0.5 -> ".5");
    // a value that rounds to nothing reads "0".
    static void AppendDecimal(std::string& out, double value, bool integer_digit);
    static void AppendInt(std::string& out, long long value);
    // One decimal ("59.9").
    static void AppendTenths(std::string& out, double value);
};

}  // namespace hairsalon
