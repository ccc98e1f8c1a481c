// "add_money_click_amount" counts presses of the add-coins button in the salon,
// not presses of the button that then asks for the ad.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/HeadlessRun.h"
#include "src/publisher/storage/SavedData.h"

namespace {

class AddCoinsButtonTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(AddCoinsButtonTest, EachPressOfThePlusIsCountedAndReported) {
    ASSERT_EQ(Run("--scene HairstylingScene", "coins_offer.txt", "coins"), 0) << "see " << root << "/coins.log";
    std::string stored;
    for (const auto& p : hairsalon::SavedData::ParseText(engine::FileSystem::ReadText(root + "/data/saved_data.json")).pairs)
        if (p.k == "add_money_click_amount") stored = p.v;
    EXPECT_EQ(stored, "2");
    std::vector<int> reported;
    std::ifstream events(root + "/data/analytics_events.jsonl");
    for (std::string line; std::getline(events, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "add_coins_click_amount") reported.push_back(e["parameters"]["click_amount"].get<int>());
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}
