/*
 * Checks the parsing and formatting helpers behind MathUtils and SystemUtils: numbers written with
 * either decimal mark, version strings and codes, bundle ids, and dates whose day and month may be
 * exchanged. Tests set a device format, parse a text and compare the result with a fallback that
 * cannot be mistaken for a real answer. Both classes keep the locale that last worked in static
 * state, so the fixture forgets it before a test runs and resets the device afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/platform/Device.h"
#include "src/publisher/storage/MathUtils.h"
#include "src/publisher/storage/SystemUtils.h"

using hairsalon::DateFormat;
using hairsalon::MathUtils;
using hairsalon::NumberFormat;
using hairsalon::SystemUtils;
using namespace std::chrono;

namespace {

// Name, decimal mark and group mark, in that order.
const NumberFormat kPoint{"point", ".", ","};
const NumberFormat kComma{"comma", ",", "."};

// Midnight UTC of the given date plus whole hours, so expected values do not depend on the
// machine's time zone.
SystemUtils::DateTime Day(int y, unsigned m, unsigned d, int h = 0) {
    return sys_days(year_month_day{year(y), month(m), day(d)}) + hours(h);
}

class UtilsTest : public ::testing::Test {
protected:
    // A locale remembered by an earlier test would otherwise be tried here too and make results
    // depend on test order.
    void SetUp() override {
        MathUtils::ForgetCulture();
        SystemUtils::ForgetCulture();
    }
    void TearDown() override { engine::Device::Reset(); }
};

}  // namespace

TEST_F(UtilsTest, ParseDoubleAcceptsEitherDecimalMark) {
    struct Case {
        NumberFormat device;
        const char* text;
        double expected;
    };
    // The fallback is -1, so rows expecting -1 are refusals. Brackets and a trailing minus both
    // negate: "(4)" and "4-" give -4. A currency sign is skipped, while a second decimal mark or
    // an exponent without digits spoils the whole text.
    const Case cases[] = {
        {kPoint, "0,5", 0.5},       {kPoint, "0.5", 0.5},       {kComma, "0,5", 0.5},
        {kComma, "0.5", 0.5},       {kPoint, "1,234.5", 1234.5}, {kComma, "1.234,5", 1234.5},
        {kComma, "1,234.5", 1234.5}, {kPoint, "  -2.5e3 ", -2500}, {kPoint, "(4)", -4},
        {kPoint, "4-", -4},         {kPoint, "+7", 7},          {kPoint, "\u00A43", 3},
        {kPoint, "abc", -1},        {kPoint, "", -1},           {kPoint, "1.2.3", -1},
        {kPoint, "1e", -1},         {kPoint, "inf", -1},        {kPoint, "nan", -1},
    };
    for (const Case& c : cases) {
        MathUtils::SetDeviceFormat(c.device);
        EXPECT_DOUBLE_EQ(MathUtils::ParseDouble(c.text, -1), c.expected) << c.text << " on " << c.device.name;
    }
}

TEST_F(UtilsTest, ParseDoubleRemembersTheLocaleThatWorked) {
    // With a comma as decimal mark and a no-break space for groups, "1,234.5" does not fit the
    // device format. Another locale has to read it, and that one is then remembered.
    MathUtils::SetDeviceFormat({"device", ",", "\u00A0"});
    EXPECT_DOUBLE_EQ(MathUtils::ParseDouble("1,234.5", 0), 1234.5);
    ASSERT_TRUE(MathUtils::culture_info());
    EXPECT_EQ(MathUtils::culture_info()->decimalMark, ".");
}

TEST_F(UtilsTest, ParseFloatRefusesWhatNoFloatHolds) {
    MathUtils::SetDeviceFormat(kPoint);
    EXPECT_FLOAT_EQ(MathUtils::ParseFloat("0,25", 9), 0.25f);
    // 1e300 fits a double but lies beyond the largest float, about 3.4e38, so the fallback comes
    // back instead of infinity.
    EXPECT_FLOAT_EQ(MathUtils::ParseFloat("1e300", 9), 9);
    EXPECT_FLOAT_EQ(MathUtils::ParseFloat("x", 9), 9);
}

TEST_F(UtilsTest, VersionCodes) {
    struct Case {
        const char* version;
        int code;
    };
    // Parts are digits in base 1000: 1.2.3 is 1 * 1000000 + 2 * 1000 + 3. A missing part is not
    // padded, so "1.2" is 1002 and not 1002000. 2147.483.647 is exactly the largest int; one more
    // must be refused rather than wrap.
    const Case cases[] = {{"1.2.3", 1002003}, {"1.2", 1002},        {"2.10.7", 2010007}, {"7", 7},
                          {"2.x", -1},       {"", -1},             {"1..2", -1},        {"1.2.", -1},
                          {"2147.483.648", -1}, {"99999999999", -1}, {"2147.483.647", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(c.version), c.code) << c.version;
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(2010007), "2_10_7");
}

TEST_F(UtilsTest, BundleIdDropsTheAirPrefix) {
    engine::Device::SetBundleId("air.com.pellimo.salon");
    EXPECT_EQ(SystemUtils::GetBundleID(), "com.pellimo.salon");
    // The prefix is dropped at the start alone; ".air." in the middle stays.
    EXPECT_EQ(SystemUtils::GetBundleID(std::string("com.x.air.y")), "com.x.air.y");
    EXPECT_EQ(SystemUtils::GetBundleID(std::string("air.")), "");
}

TEST_F(UtilsTest, DatesFarAheadAreTriedWithDayAndMonthExchanged) {
    const auto fallback = Day(2000, 1, 1);
    struct Case {
        const char* text;
        SystemUtils::DateTime now;
        SystemUtils::DateTime expected;
    };
    const Case cases[] = {
        {"2025-12-03", Day(2025, 3, 8), Day(2025, 3, 12)},   // swapped: four days ahead
        {"2025-12-03", Day(2025, 3, 1), fallback},           // swapped is still eleven days ahead
        {"2025-12-03", Day(2025, 12, 1), Day(2025, 12, 3)},  // close enough as it is
        {"2024-01-15", Day(2025, 3, 1), Day(2024, 1, 15)},   // any past date
        {"2025-12-25", Day(2025, 3, 1), fallback},           // no month 25
        {"2025-03-04T10:30:15", Day(2025, 3, 4), Day(2025, 3, 4) + hours(10) + minutes(30) + seconds(15)},
        {"not a date", Day(2025, 3, 1), fallback},
        {"2025-02-30", Day(2025, 3, 1), fallback},
    };
    SystemUtils::SetDeviceDateFormat({"device", DateFormat::Order::MonthDayYear});
    for (const Case& c : cases) {
        EXPECT_EQ(SystemUtils::DateTimeParse(c.text, fallback, c.now), c.expected) << c.text;
    }
}

TEST_F(UtilsTest, DatesFollowTheDeviceOrderThenOtherLocales) {
    const auto fallback = Day(2000, 1, 1);
    const auto now = Day(2025, 6, 1);
    SystemUtils::SetDeviceDateFormat({"device", DateFormat::Order::DayMonthYear});
    EXPECT_EQ(SystemUtils::DateTimeParse("03.04.2025", fallback, now), Day(2025, 4, 3));
    EXPECT_FALSE(SystemUtils::current_culture());
    SystemUtils::SetDeviceDateFormat({"device", DateFormat::Order::YearMonthDay});
    // A year-first device cannot read this text, so other locales are tried. The month-first
    // reading would be 3 April for "4/3", and the locale that gave it is kept.
    EXPECT_EQ(SystemUtils::DateTimeParse("4/3/2025 08:00", fallback, now), Day(2025, 4, 3, 8));
    ASSERT_TRUE(SystemUtils::current_culture());
    EXPECT_EQ(SystemUtils::current_culture()->name, "en-US");
}
