// A first visit through every screen, then a second run that starts from the
// player record the first one saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "integration/HeadlessRun.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/StringEnvelope.h"

namespace {

class SceneTourTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(SceneTourTest, PlaysEveryScreenThenStartsAgainFromTheSavedPlayer) {
    ASSERT_EQ(Run("", "scene_tour.txt", "tour"), 0) << "see " << root << "/tour.log";
    for (const char* shot : {"tour_01_intro.png", "tour_03_menu.png", "tour_04_overlay.png", "tour_05_salon.png",
                             "tour_06_map.png", "tour_07_gallery.png", "tour_08_salon_again.png"})
        EXPECT_TRUE(std::filesystem::exists(root + "/" + shot)) << shot;
    const hairsalon::Player first = Saved<hairsalon::Player>("Player", "player_data");
    EXPECT_EQ(first.money, 50);

    // A returning player: change the record as a later visit would have, and the
    // next run must carry it on rather than start a new player.
    hairsalon::Player changed = first;
    changed.money = 777;
    changed.tileReached = 5;
    engine::FileSystem::WriteText(DataFile("Player", "player_data"),
                                  hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(changed)));
    ASSERT_EQ(Run("--scene HairstylingScene", "salon_glance.txt", "again"), 0) << "see " << root << "/again.log";
    const hairsalon::Player second = Saved<hairsalon::Player>("Player", "player_data");
    EXPECT_EQ(second.money, 777);
    EXPECT_EQ(second.tileReached, 5);
}
