/*
 * Checks that each custom event goes two ways: as one JSON object per line into a file in the data
 * folder, and into a list in memory that is capped in length. The first test relies on that list
 * being empty when it starts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/FileSystem.h"
#include "support/TempFolder.h"

using engine::Analytics;

class AnalyticsTest : public testing_support::TempFolder {};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndKeptInMemory) {
    Analytics::CustomEvent("first", {{"step", int32_t{3}}});
    Analytics::CustomEvent("second", {{"rated", false}});
    ASSERT_EQ(Analytics::recent().size(), 2u);
    EXPECT_EQ(Analytics::recent().back().name, "second");
    EXPECT_EQ(std::get<bool>(Analytics::recent().back().parameters.at("rated")), false);

    std::istringstream lines(engine::FileSystem::ReadText(File(Analytics::kFileName)));
    std::string line;
    // Each line has to parse on its own, so two events run together on one line would fail here.
    std::vector<nlohmann::json> parsed;
    while (std::getline(lines, line)) parsed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0], nlohmann::json::parse(R"({"event":"first","parameters":{"step":3}})"));
    EXPECT_EQ(parsed[1], nlohmann::json::parse(R"({"event":"second","parameters":{"rated":false}})"));
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheLatest) {
    for (int i = 0; i < static_cast<int>(Analytics::kKeptInMemory) + 5; ++i) Analytics::CustomEvent("e", {{"i", i}});
    EXPECT_EQ(Analytics::recent().size(), Analytics::kKeptInMemory);
    // With five events over the limit, the values 0 to 4 fall out and the oldest one left carries
    // 5.
    EXPECT_EQ(std::get<int32_t>(Analytics::recent().front().parameters.at("i")), 5);
}
