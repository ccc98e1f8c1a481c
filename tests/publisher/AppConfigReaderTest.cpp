// The configuration document is outside input: unknown keys, missing keys and wrong types
// must leave sound records, and only a text that is not JSON is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "src/publisher/config/AppConfigReader.h"
#include "src/publisher/config/AppConfigWriter.h"
#include "publisher/LogCapture.h"

namespace hairsalon {
namespace {

// The capture lives just for the one parse, so the returned warnings belong to this text and
// nothing logged earlier. The parsed record leaves through the second parameter, and stays empty
// if the text was no configuration.
std::vector<std::string> ParseLogging(const std::string& text, std::optional<AppConfigData>& out) {
    testing_support::LogCapture log;
    out = AppConfigReader::Parse(text);
    return log.warnings;
}

TEST(AppConfigReader, DefaultsWhereTheDocumentIsSilent) {
    std::optional<AppConfigData> data = AppConfigReader::Parse(R"({"info":{"bundle_id":"com.a.b"},"settings":{}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->info.bundle_id, "com.a.b");
    EXPECT_DOUBLE_EQ(data->settings.ga_track_amount, 1.0);
    // The document above lists no networks, so the defaults are read from a record built directly.
    AppConfigAdNetworkSettings net;
    EXPECT_EQ(net.max_banner_attempts, -1);
    EXPECT_EQ(net.max_rewarded_video_attempts, -1);
    EXPECT_FALSE(data->settings.ads_enabled);
}

TEST(AppConfigReader, WrongTypesKeepDefaultsWithAWarningAndUnknownKeysAreIgnored) {
    std::optional<AppConfigData> data;
    // The twelve wrong values are bundle_id, first_ad_delay, ga_track_amount, ads_enabled,
    // scribbet_max_events, ab_tests, the "x" and 4294967296 in the network list, the 5 in
    // ad_priorities, the ad object, "junk" and ad_networks. The unknown keys surprise and extra
    // add no warning.
    auto warnings = ParseLogging(R"({
        "surprise": {"deep": [1, 2, 3]},
        "info": {"bundle_id": 7, "country": "DE", "extra": true},
        "settings": {"first_ad_delay": "60", "next_ad_delay": 90, "ga_track_amount": "all",
                     "ads_enabled": 1, "interstitial_ads_enabled": true, "scribbet_max_events": 1e30,
                     "ab_tests": [], "ad_priorities": [{"type": "video", "ad_networks": [17, "x", 7, 4294967296]}, 5]},
        "ads": [{"keyword": "start", "ad": {"not": "a list"}}, "junk"],
        "ad_networks": {"not": "a list"}
    })", data);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->info.bundle_id, "");
    EXPECT_EQ(data->info.country, "DE");
    EXPECT_EQ(data->settings.first_ad_delay, 0);
    EXPECT_EQ(data->settings.next_ad_delay, 90);
    EXPECT_DOUBLE_EQ(data->settings.ga_track_amount, 1.0);
    EXPECT_FALSE(data->settings.ads_enabled);
    EXPECT_TRUE(data->settings.interstitial_ads_enabled);
    // 1e30 is a number but fits no int, so it counts as a wrong value and the default stays.
    EXPECT_EQ(data->settings.scribbet_max_events, 0);
    // A wrong element in a list of records still takes its place as a default record, so the 5
    // makes the size two.
    ASSERT_EQ(data->settings.ad_priorities.size(), 2u);
    // In a list of plain numbers a wrong element is dropped instead. 4294967296 is 2 to the power
    // of 32, too large for a 32-bit int, and goes the same way as "x".
    EXPECT_EQ(data->settings.ad_priorities[0].ad_networks, (std::vector<int>{17, 7}));
    ASSERT_EQ(data->ads.size(), 2u);
    EXPECT_EQ(data->ads[0].keyword, "start");
    EXPECT_TRUE(data->ads[0].ad.empty());
    EXPECT_TRUE(data->ad_networks.empty());
    // One warning per wrong value, naming where it is.
    EXPECT_EQ(warnings.size(), 12u);
    EXPECT_NE(warnings[0].find("info.bundle_id"), std::string::npos) << warnings[0];
}

TEST(AppConfigReader, AFloodOfWrongTypesIsSummarised) {
    std::string text = R"({"info":{},"settings":{},"ads":[)";
    // The comma goes before every element but the first, which keeps the text valid JSON.
    for (int i = 0; i < 500; ++i) text += std::string(i ? "," : "") + R"({"location_id":"x"})";
    text += "]}";
    std::optional<AppConfigData> data;
    auto warnings = ParseLogging(text, data);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ads.size(), 500u);
    // The extra one is the summary line, so a hostile or broken document cannot fill the log with
    // 500 entries.
    EXPECT_EQ(warnings.size(), AppConfigReader::MAX_WARNINGS + 1u);
}

TEST(AppConfigReader, OnlyNonJsonThrowsAndADocumentWithoutInfoAndSettingsIsNoConfiguration) {
    EXPECT_ANY_THROW(AppConfigReader::Parse("<html>"));
    // The closing brace is missing, so this is broken JSON and throws. Well-formed JSON of the
    // wrong shape returns an empty optional instead, and callers have to handle both outcomes.
    EXPECT_ANY_THROW(AppConfigReader::Parse(R"({"info":{"bundle_id":"x"})"));
    // JSON-shaped answers of a server that is not serving a configuration.
    for (const char* text : {"{}", "[1,2]", R"({"other":1})", R"({"info":null,"error":"maintenance"})",
                             R"({"info":{"bundle_id":"x"}})", R"({"settings":{"ads_enabled":true}})",
                             R"({"info":{},"settings":null})", R"({"info":"x","settings":{}})",
                             R"({"ads":[],"ad_networks":[]})"}) {
        // A fresh capture for each text keeps an earlier message from satisfying a later check.
        testing_support::LogCapture log;
        EXPECT_FALSE(AppConfigReader::Parse(text)) << text;
        EXPECT_TRUE(log.HasStart("AppConfig: the document is not a usable configuration: ")) << text;
    }
    // Both sections must be present as objects, but they may be empty.
    EXPECT_TRUE(AppConfigReader::Parse(R"({"info":{},"settings":{}})"));
}

TEST(AppConfigReader, ThePackedCopyIsCompleteAndRoundTrips) {
    // The path comes from the source tree at compile time, so the test reads the real shipped
    // document whatever the working directory is.
    std::string text = engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/app_config.android");
    std::optional<AppConfigData> data;
    auto warnings = ParseLogging(text, data);
    ASSERT_TRUE(data);
    EXPECT_TRUE(warnings.empty());
    // Every key of the document is a field of the records, and nothing is lost.
    EXPECT_EQ(AppConfigWriter::Write(*data), nlohmann::ordered_json::parse(text));
    // These counts belong to the shipped document and have to change along with it.
    EXPECT_EQ(data->ad_networks.size(), 5u);
    EXPECT_EQ(data->ads.size(), 27u);
    EXPECT_FALSE(data->settings.ab_tests.tests.empty());
}

}  // namespace
}  // namespace hairsalon
