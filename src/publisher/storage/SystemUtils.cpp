/*
 * Cleans the application's id, packs version texts into integers and back, and turns date texts of
 * uncertain day and month order into whole-second times. DateTimeParse drives the date work:
 * TryParseDate splits the text and picks the order, Make checks the calendar date and adds the
 * time of day, and GetValidatedDate then judges the result against the current time. Two
 * function-local optionals hold state for the whole process: the device's format, worked out on
 * first use, and the last table format that succeeded.
 */
#include "src/publisher/storage/SystemUtils.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace hairsalon {
namespace {

using namespace std::chrono;

std::optional<DateFormat>& remembered() {
    static std::optional<DateFormat> f;
    return f;
}

std::optional<DateFormat>& device() {
    static std::optional<DateFormat> f;
    return f;
}

// Reads an unsigned number of 1..maxDigits digits.
bool Number(std::string_view& s, int maxDigits, int& out, int& digits) {
    // The count lets the caller tell a four-digit year from a two-digit one. A longer run stops at
    // maxDigits and leaves its tail in the view, so the check that follows refuses it: "20240305"
    // reads as 2024 and then meets "0".
    digits = 0;
    out = 0;
    while (!s.empty() && s.front() >= '0' && s.front() <= '9' && digits < maxDigits) {
        out = out * 10 + (s.front() - '0');
        s.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

bool Char(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "HH:mm" or "HH:mm:ss", after the date; empty means midnight.
bool TimeOfDay(std::string_view s, seconds& out) {
    s = Trim(s);
    out = seconds(0);
    if (s.empty()) return true;
    int h = 0, m = 0, sec = 0, d = 0;
    if (!Number(s, 2, h, d) || !Char(s, ':') || !Number(s, 2, m, d)) return false;
    if (Char(s, ':') && !Number(s, 2, sec, d)) return false;
    if (!s.empty() && s.front() == '.') {  // fractions of a second are dropped
        s.remove_prefix(1);
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') s.remove_prefix(1);
    }
    // A trailing Z is accepted but shifts nothing; other text left over, such as "+02:00", makes
    // the whole date fail.
    Char(s, 'Z');
    if (!s.empty() || h > 23 || m > 59 || sec > 59) return false;
    out = hours(h) + minutes(m) + seconds(sec);
    return true;
}

std::optional<SystemUtils::DateTime> Make(int y, int mo, int d, std::string_view rest) {
    // Two-digit years land in 2000 to 2099: 24 becomes 2024.
    if (y < 100) y += 2000;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    seconds tod{};
    // The calendar check must precede the conversion to days, which would otherwise turn 30
    // February into a March date.
    if (!ymd.ok() || !TimeOfDay(rest, tod)) return std::nullopt;
    return sys_days(ymd) + tod;
}

DateFormat FromEnvironment() {
    DateFormat f{"device", DateFormat::Order::MonthDayYear};
    locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (!loc) return f;
    // Copied into a string because the returned pointer may be invalid once the locale is freed.
    std::string fmt = nl_langinfo_l(D_FMT, loc);
    freelocale(loc);
    auto at = [&](const char* a, const char* b) {
        size_t p = fmt.find(a);
        if (p == std::string::npos) p = fmt.find(b);
        return p;
    };
    size_t d = at("%d", "%e"), m = at("%m", "%b"), y = at("%y", "%Y");
    if (d == std::string::npos || m == std::string::npos || y == std::string::npos) return f;
    // Positions decide the order: "%d/%m/%y" gives 0, 3 and 6, hence day first. "%m/%d/%y" matches
    // neither test and keeps the initial month-first order, as does a pattern without one of the
    // three parts.
    if (y < m && m < d) f.order = DateFormat::Order::YearMonthDay;
    else if (d < m) f.order = DateFormat::Order::DayMonthYear;
    return f;
}

}  // namespace

std::string SystemUtils::GetBundleID(const std::optional<std::string>& bundle_id) {
    std::string id = bundle_id.value_or(engine::Device::bundleId());
    const bool control = std::any_of(id.begin(), id.end(), [](char c) {
        // Without the cast, bytes above 0x7f would be negative where char is signed, and ids with
        // non-ASCII letters would count as holding control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (control) {
        engine::Log::Info("SystemUtils: the bundle id holds a control character and is not used");
        return {};
    }
    if (id.rfind("air.", 0) == 0) id.erase(0, 4);
    return id;
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    int64_t result = 0;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        std::string_view part = Trim(version.substr(start, dot == std::string_view::npos ? std::string_view::npos
                                                                                           : dot - start));
        int value = 0;
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing end with the part's end refuses trailing text such as "3b"; an empty part, as
        // in "1..2", is refused too.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            engine::Log::Error(
                "SystemUtils.ConvertVersionStringToCode(string version) - string parameter couldn't be converted "
                "into an int");
            return -1;
        }
        result = result * 1000 + value;
        // Checked after every part, so the 64-bit total cannot itself overflow: "2200.0.0" reaches
        // 2200000000, above 2147483647, and returns -1.
        if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min()) {
            engine::Log::Error(
                "SystemUtils.ConvertVersionStringToCode(string version) - CHECKED and CAUGHT: Arithmetic operation "
                "resulted in an overflow.");
            return -1;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return static_cast<int>(result);
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    // The first group is not reduced modulo 1000, so codes from 1000000000 up keep their full
    // leading number.
    return std::to_string(code / 1000000) + "_" + std::to_string((code / 1000) % 1000) + "_" +
           std::to_string(code % 1000);
}

SystemUtils::DateTime SystemUtils::Now() { return floor<seconds>(system_clock::now()); }

std::optional<SystemUtils::DateTime> SystemUtils::TryParseDate(std::string_view text, const DateFormat& format,
                                                                std::string& error) {
    std::string_view s = Trim(text);
    auto fail = [&]() -> std::optional<DateTime> {
        error = "String '" + std::string(text) + "' was not recognized as a valid DateTime in " + format.name;
        return std::nullopt;
    };
    int a = 0, b = 0, c = 0, da = 0, db = 0, dc = 0;
    if (!Number(s, 4, a, da) || s.empty()) return fail();
    char sep = s.front();
    if (sep != '-' && sep != '/' && sep != '.') return fail();
    s.remove_prefix(1);
    if (!Number(s, 4, b, db) || !Char(s, sep) || !Number(s, 4, c, dc)) return fail();
    std::string_view rest = s;
    if (!rest.empty() && (rest.front() == 'T' || rest.front() == ' ')) rest.remove_prefix(1);
    else if (!rest.empty()) return fail();

    std::optional<DateTime> out;
    // Digit counts pick the branch: "2024-03-05" ignores the format, while "03/05/2024" is 5 March
    // in a month-first format and 3 May in a day-first one. A last group of one or three digits,
    // without a four-digit year in front, matches no branch and fails.
    if (da == 4 && db <= 2 && dc <= 2) {
        out = Make(a, b, c, rest);  // ISO order, understood everywhere
    } else if (dc == 4 || dc == 2) {
        switch (format.order) {
            case DateFormat::Order::DayMonthYear: out = Make(c, b, a, rest); break;
            case DateFormat::Order::MonthDayYear: out = Make(c, a, b, rest); break;
            case DateFormat::Order::YearMonthDay: out = dc == 2 && da == 2 ? Make(a, b, c, rest) : std::nullopt; break;
        }
    }
    return out ? out : fail();
}

SystemUtils::DateTime SystemUtils::GetValidatedDate(DateTime date, DateTime default_value, DateTime now) {
    const seconds limit(MAX_DATE_DIFF_SECONDS);
    // Only the future is limited: a past date is returned as read.
    if (date - now < limit) return date;
    const sys_days dayPart = floor<days>(date);
    const year_month_day ymd(dayPart);
    const unsigned d = static_cast<unsigned>(ymd.day());
    const year_month_day swapped{ymd.year(), month(d), day(static_cast<unsigned>(ymd.month()))};
    if (!swapped.ok()) {
        engine::Log::Info("GetValidatedDate failed to retrieve alternative date with error: month " +
                          std::to_string(d) + " does not exist");
        return default_value;
    }
    const DateTime alternative = sys_days(swapped) + (date - dayPart);
    // With now at 13 March 2024, 3 December is too far ahead; its exchange, 12 March, is earlier
    // and fits, so it is returned with the time of day kept.
    const DateTime earlier = std::min(date, alternative);
    return earlier - now < limit ? earlier : default_value;
}

// The first format that parses settles the result, even if GetValidatedDate then gives the
// default; later formats are not tried.
SystemUtils::DateTime SystemUtils::DateTimeParse(std::string_view text, DateTime default_value, DateTime now) {
    std::string error;
    auto log = [&] { engine::Log::Info("DateTime parse failed with error: " + error); };
    if (auto d = TryParseDate(text, DeviceDateFormat(), error)) return GetValidatedDate(*d, default_value, now);
    log();
    if (remembered()) {
        if (auto d = TryParseDate(text, *remembered(), error)) return GetValidatedDate(*d, default_value, now);
        log();
    }
    for (const DateFormat& f : KnownDateFormats()) {
        if (auto d = TryParseDate(text, f, error)) {
            // Kept so that later calls try this format before the table. On a month-first device
            // with nothing remembered, "25/12/2023" fails twice, then succeeds as en-GB, which is
            // stored.
            remembered() = f;
            return GetValidatedDate(*d, default_value, now);
        }
        log();
    }
    return default_value;
}

SystemUtils::DateTime SystemUtils::DateTimeParse(std::string_view text, DateTime default_value) {
    return DateTimeParse(text, default_value, Now());
}

SystemUtils::DateTime SystemUtils::DateTimeParse(std::string_view text) { return DateTimeParse(text, Now(), Now()); }

const DateFormat& SystemUtils::DeviceDateFormat() {
    if (!device()) device() = FromEnvironment();
    return *device();
}

void SystemUtils::SetDeviceDateFormat(DateFormat format) { device() = std::move(format); }

// Table order matters: month-first is tried before day-first, and de-DE shares en-GB's order, so
// en-GB is the one remembered for such dates.
const std::vector<DateFormat>& SystemUtils::KnownDateFormats() {
    static const std::vector<DateFormat> formats = {
        {"en-US", DateFormat::Order::MonthDayYear},
        {"en-GB", DateFormat::Order::DayMonthYear},
        {"de-DE", DateFormat::Order::DayMonthYear},
        {"ja-JP", DateFormat::Order::YearMonthDay},
    };
    return formats;
}

const std::optional<DateFormat>& SystemUtils::current_culture() { return remembered(); }

void SystemUtils::ForgetCulture() { remembered().reset(); }

}  // namespace hairsalon
