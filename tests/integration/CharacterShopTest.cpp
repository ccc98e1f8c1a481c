// A new player plays: the menu's Play opens the character selection, a customer locked behind
// a map tile does nothing when tapped, an open one is seated in the salon, and a texture tool
// bought with coins stays bought, its coins spent, after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/salon/player/Player.h"

namespace {

class CharacterShopTest : public testing_support::HeadlessRun {
protected:
    // The first node of that name in a dump, or null.
    static const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
        if (node.is_object() && node.value("name", "") == name) return &node;
        for (const char* list : {"scenes", "roots", "children"})
            if (node.is_object() && node.contains(list))
                for (const auto& child : node[list])
                    if (const nlohmann::json* found = FindNode(child, name)) return found;
        return nullptr;
    }
    nlohmann::json Dump(const std::string& file) const {
        return nlohmann::json::parse(engine::FileSystem::ReadText(root + "/" + file));
    }
    // The mean of the three channels over a box.
    static double Lightness(const engine::Texture& t, testing_support::ScreenBox b) {
        double sum = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const engine::Color32 c = testing_support::ScreenPixel(t, x, y);
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return sum / ((b.x1 - b.x0) * (b.y1 - b.y0));
    }
    // The store's text holds `key` with the number `value`.
    bool Stored(const std::string& key, int value) const {
        const std::string saved = engine::FileSystem::ReadText(root + "/data/saved_data.json");
        return saved.find("\"" + key + "\",\n\t\t\t\"v\":\"" + std::to_string(value) + "\"") != std::string::npos;
    }
};

}  // namespace

TEST_F(CharacterShopTest, PickAnOpenCustomerAndBuyAToolThatStaysBought) {
    ASSERT_EQ(Run("", "shop_visit.txt", "visit"), 0) << "see " << root << "/visit.log";
    // The selection covers the menu; a customer behind a tile's lock shows darker than an open one.
    auto menu = engine::Texture::LoadPNG(root + "/shop_menu.png");
    auto selection = engine::Texture::LoadPNG(root + "/shop_selection.png");
    ASSERT_TRUE(menu && selection);
    EXPECT_GT(testing_support::ChangedShare(*menu, *selection, {160, 120, 1120, 680}), 0.5);
    // The top corner of each card, clear of the portrait and the lock's picture.
    constexpr testing_support::ScreenBox kDaisy{68, 418, 98, 438}, kMaggie{268, 418, 298, 438};
    EXPECT_LT(Lightness(*selection, kDaisy) + 25, Lightness(*selection, kMaggie));
    const std::string out = HAIRSALON_BINARY_DIR "/screenshots";
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(root + "/shop_menu.png", out + "/main_menu.png", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(root + "/shop_selection.png", out + "/character_selection.png",
                               std::filesystem::copy_options::overwrite_existing);
    // She is seated in the salon.
    const nlohmann::json salon = Dump("shop_salon.json");
    const nlohmann::json* seat = FindNode(salon, "CharactersParent");
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->contains("children") && !(*seat)["children"].empty());
    EXPECT_EQ((*seat)["children"][0].value("name", ""), "Maggie");
    const nlohmann::json* lock = FindNode(salon, "Texture3Lock");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->value("active", false));

    // A new player's 50 coins less the texture's 30, and the store says it is bought.
    EXPECT_EQ(Saved<hairsalon::Player>("Player", "player_data").money, 20);
    EXPECT_TRUE(Stored("Texture3_purchased", 1));

    ASSERT_EQ(Run("--scene HairstylingScene", "shop_again.txt", "again"), 0) << "see " << root << "/again.log";
    const nlohmann::json again = Dump("shop_again.json");
    const nlohmann::json* open = FindNode(again, "Texture3Lock");
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->value("active", true));
    const nlohmann::json* stillLocked = FindNode(again, "Texture4Lock");
    ASSERT_TRUE(stillLocked);
    EXPECT_TRUE(stillLocked->value("active", false));
    EXPECT_EQ(Saved<hairsalon::Player>("Player", "player_data").money, 20);
    EXPECT_TRUE(Stored("Texture3_purchased", 1));
}
