#pragma once
// SystemUtils: the application's bundle id, version codes and tolerant date parsing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hairsalon {

// How one locale writes dates: the order of day, month and year in a numeric date.
struct DateFormat {
    enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };
    std::string name;
    Order order = Order::MonthDayYear;
};

class SystemUtils {
public:
    // Local date and time, to the second.
    using DateTime = std::chrono::sys_seconds;

    static constexpr long long MAX_DATE_DIFF_SECONDS = 604800;  // seven days

    // The application's id (the given one, when not null), without a leading "air.". An id
    // holding a control character (a line break, a NUL) is refused: "" (logged), so it can
    // forge no log line and reach no URL or file.
    static std::string GetBundleID(const std::optional<std::string>& bundle_id = std::nullopt);

    // "1.2.3" -> 1002003; -1 (logged as an error) when a part is not a number or the code overflows.
    static int ConvertVersionStringToCode(std::string_view version);
    // 1002003 -> "1_2_3".
    static std::string ConvertVersionCodeToString(int code);

    // Tolerant date parsing: the device's locale, then the last locale that worked
    // (current_culture), then every known one. A date more than seven days ahead is tried with
    // day and month exchanged; when neither fits, `default_value`.
    static DateTime DateTimeParse(std::string_view text, DateTime default_value, DateTime now);
    static DateTime DateTimeParse(std::string_view text, DateTime default_value);
    static DateTime DateTimeParse(std::string_view text);
    static DateTime GetValidatedDate(DateTime date, DateTime default_value, DateTime now);
    static DateTime Now();

    // One attempt in one locale's format; ISO 8601 dates are read in every locale.
    static std::optional<DateTime> TryParseDate(std::string_view text, const DateFormat& format, std::string& error);
    static const DateFormat& DeviceDateFormat();
    static void SetDeviceDateFormat(DateFormat format);
    static const std::vector<DateFormat>& KnownDateFormats();
    static const std::optional<DateFormat>& current_culture();
    static void ForgetCulture();
};

}  // namespace hairsalon
