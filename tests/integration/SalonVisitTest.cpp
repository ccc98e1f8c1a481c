// Plays a visit to the salon headless: brush, shower, dryer, each judged from the
// screenshots' hair region; then a second visit on the same data folder restores
// the hair the first one saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "src/hair/HairData.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/StringEnvelope.h"

namespace {

// Screen boxes (1280 x 720, rows from the top). Abby's hair hangs over x 520..760,
// y 180..420, either side of her face; the brush sweeps it across her face.
struct Box {
    int x0, y0, x1, y1;
};
constexpr Box kHair{530, 190, 750, 410};
constexpr Box kFace{575, 245, 705, 335};
// Below her cheeks the hair hangs to her shoulders; the scissors sweep across above that.
constexpr Box kLower{520, 350, 760, 440};

// Hair pixels: her honey-caramel is red well over green over blue, by ratios, which its wet
// and dry tints (multiplied in) keep; the lilac fur, the pink chair, the gold frame and the
// bottles are not.
bool IsHair(const uint8_t* p) { return p[0] > 60 && 10 * p[0] > 13 * p[1] && 10 * p[1] > 15 * p[2]; }

struct HairStats {
    int count = 0;
    double brightness = 0;  // mean of r + g + b over the hair pixels
};

class SalonVisitTest : public testing_support::HeadlessRun {
protected:
    HairStats Measure(const std::string& png, Box b) const {
        auto tex = engine::Texture::LoadPNG(root + "/" + png);
        HairStats s;
        if (!tex) {
            ADD_FAILURE() << "no screenshot " << png;
            return s;
        }
        const auto& px = tex->pixels();
        double sum = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(tex->width()) + static_cast<size_t>(x)) * 4];
                if (!IsHair(p)) continue;
                ++s.count;
                sum += p[0] + p[1] + p[2];
            }
        s.brightness = s.count ? sum / s.count : 0;
        return s;
    }
    // Pixels of box `b` that differ clearly between two screenshots.
    int Differing(const std::string& a, const std::string& b, Box box) const {
        auto ta = engine::Texture::LoadPNG(root + "/" + a), tb = engine::Texture::LoadPNG(root + "/" + b);
        if (!ta || !tb) {
            ADD_FAILURE() << "missing " << a << " or " << b;
            return 0;
        }
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(ta->width()) + static_cast<size_t>(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(ta->pixels()[i + c] - tb->pixels()[i + c]);
                n += d > 60 ? 1 : 0;
            }
        return n;
    }
    int Visit(const std::string& script, const std::string& name) const {
        return Run("--scene HairstylingScene", script, name);
    }
};

}  // namespace

TEST_F(SalonVisitTest, BrushPullsShowerDarkensDryerRestoresAndTheNextVisitRestoresTheHair) {
    ASSERT_EQ(Visit("salon_visit.txt", "visit"), 0) << "see " << root << "/visit.log";
    const HairStats before = Measure("visit_before.png", kHair);
    ASSERT_GT(before.count, 5000) << "the hair region holds no hair";

    // The brush drags strands across her face, where none hung before.
    const int faceBefore = Measure("visit_before.png", kFace).count;
    const int faceBrushed = Measure("visit_brushed.png", kFace).count;
    EXPECT_GT(faceBrushed, faceBefore + 2500) << "brushed hair was not pulled across: " << faceBefore << " -> " << faceBrushed;

    // Wet hair is visibly darker; the dryer brings it back to its colour. (The shower also
    // washes her lighter tips to her plain hair colour, so dry is a little darker than before.)
    const HairStats washed = Measure("visit_washed.png", kHair);
    const HairStats dried = Measure("visit_dried.png", kHair);
    EXPECT_LT(washed.brightness, before.brightness * 0.85) << before.brightness << " -> " << washed.brightness;
    EXPECT_GT(dried.brightness, washed.brightness * 1.12) << washed.brightness << " -> " << dried.brightness;
    EXPECT_NEAR(dried.brightness, before.brightness, before.brightness * 0.12) << before.brightness << " -> " << dried.brightness;

    // The visit ended with a stroke saved mid-swing; the next visit starts from that hair.
    const hairsalon::HairData saved = Saved<hairsalon::HairData>("HairData", "Abby_Hair");
    ASSERT_FALSE(saved.rotations.empty());
    ASSERT_EQ(Visit("salon_revisit.txt", "revisit"), 0) << "see " << root << "/revisit.log";
    std::filesystem::rename(root + "/revisit.png", root + "/restored.png");
    // The same first frames on a fresh data folder show the template's hair instead.
    std::filesystem::rename(root + "/data", root + "/data_visited");
    ASSERT_EQ(Visit("salon_revisit.txt", "fresh"), 0) << "see " << root << "/fresh.log";
    EXPECT_GT(Differing("restored.png", "revisit.png", {440, 150, 800, 450}), 3000)
        << "the second visit shows the template's hair, not the saved one";
}

namespace {
bool IsRed(const uint8_t* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
bool IsBlue(const uint8_t* p) { return p[2] > 140 && p[0] < 90 && p[1] < 110; }
bool IsPanel(const uint8_t* p) { return p[0] > 248 && p[1] > 243 && p[1] < 254 && p[2] > 226 && p[2] < 244; }
}  // namespace

class SalonToolsTest : public SalonVisitTest {
protected:
    int Count(const std::string& png, Box b, bool (*match)(const uint8_t*)) const {
        auto tex = engine::Texture::LoadPNG(root + "/" + png);
        if (!tex) {
            ADD_FAILURE() << "no screenshot " << png;
            return 0;
        }
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                n += match(&tex->pixels()[(static_cast<size_t>(y) * static_cast<size_t>(tex->width()) + static_cast<size_t>(x)) * 4]) ? 1 : 0;
        return n;
    }
};

TEST_F(SalonToolsTest, ScissorsGrowerSprayTexturesAndAnEmptySupplyThenTheNextVisitShowsTheSameHair) {
    // A player with the coins for the three textures the visit buys (30 + 50 + 80) and a refill (40).
    hairsalon::Player player = hairsalon::Player::NewPlayer();
    player.money = 210;
    std::filesystem::create_directories(root + "/data/Data/Player");
    engine::FileSystem::WriteText(DataFile("Player", "player_data"),
                                  hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(player)));
    ASSERT_EQ(Visit("salon_tools.txt", "tools"), 0) << "see " << root << "/tools.log";
    constexpr Box kAround{360, 60, 1000, 640};
    const int before = Measure("tools_before.png", kLower).count;
    const int cut = Measure("tools_cut.png", kLower).count;
    ASSERT_GT(before, 3000);
    EXPECT_LT(cut, before / 2) << "the scissors left the hair long: " << before << " -> " << cut;
    const int cutAll = Measure("tools_cut.png", kAround).count;
    const int grown = Measure("tools_grown.png", kAround).count;
    EXPECT_GT(grown, cutAll * 13 / 10) << "the grower did not lengthen it: " << cutAll << " -> " << grown;

    // Two colours from the palette, one after the other.
    const int red = Count("tools_red.png", kHair, IsRed);
    EXPECT_GT(red, 4000) << "no red dye";
    EXPECT_GT(Count("tools_blue.png", kHair, IsBlue), 4000) << "no blue dye";
    EXPECT_LT(Count("tools_blue.png", kHair, IsRed), red / 4) << "the blue did not cover the red";

    // Three textures, each a different look of the same hair.
    EXPECT_GT(Differing("tools_blue.png", "tools_texture3.png", kHair), 2000);
    EXPECT_GT(Differing("tools_texture3.png", "tools_texture11.png", kHair), 2000);
    EXPECT_GT(Differing("tools_texture11.png", "tools_texture19.png", kHair), 2000);

    // Spraying on and on empties the colour supply: the refill panel comes up in the middle.
    EXPECT_LT(Count("tools_texture19.png", {440, 260, 840, 460}, IsPanel), 2000);
    EXPECT_GT(Count("tools_dry.png", {440, 260, 840, 460}, IsPanel), 30000) << "no refill panel";
    EXPECT_LT(Count("tools_refilled.png", {440, 260, 840, 460}, IsPanel), 2000) << "the coins did not refill it";
    // The supply level lives in the player record, saved with the coins that paid for it.
    player = Saved<hairsalon::Player>("Player", "player_data");
    EXPECT_EQ(player.coloringConsumableLeft, 1.0f);
    EXPECT_EQ(player.money, 10);

    // Cut, grown, dyed and textured hair comes back on the next visit; a fresh folder shows the template's.
    ASSERT_EQ(Visit("salon_revisit.txt", "revisit"), 0) << "see " << root << "/revisit.log";
    std::filesystem::rename(root + "/revisit.png", root + "/restored.png");
    EXPECT_GT(Count("restored.png", kHair, IsBlue), 4000) << "the dye was not restored";
    EXPECT_GT(Differing("restored.png", "tools_before.png", kHair), 5000);
    std::filesystem::rename(root + "/data", root + "/data_visited");
    ASSERT_EQ(Visit("salon_revisit.txt", "fresh"), 0) << "see " << root << "/fresh.log";
    EXPECT_EQ(Count("revisit.png", kHair, IsBlue), 0);
}

// A run the system ends (SIGTERM at shutdown) saves like one whose window is closed: the
// cut, made after the last periodic save, is there on the next visit.
TEST_F(SalonVisitTest, ARunEndedBySigtermRightAfterACutExitsCleanlyAndTheNextVisitShowsTheCut) {
    const pid_t game = Start("--scene HairstylingScene", "salon_cut_hold.txt", "term");
    ASSERT_TRUE(AppearsWithin(root + "/term/hold_cut.png", 120)) << "see " << root << "/term/run.log";
    ASSERT_EQ(::kill(game, SIGTERM), 0);
    ASSERT_EQ(Finish(game), 0) << "see " << root << "/term/run.log";
    const int cut = Measure("term/hold_cut.png", kLower).count;

    ASSERT_EQ(Visit("salon_revisit.txt", "revisit"), 0) << "see " << root << "/revisit.log";
    std::filesystem::rename(root + "/revisit.png", root + "/restored.png");
    std::filesystem::rename(root + "/data", root + "/data_cut");
    ASSERT_EQ(Visit("salon_revisit.txt", "fresh"), 0) << "see " << root << "/fresh.log";
    const int uncut = Measure("revisit.png", kLower).count;
    ASSERT_GT(uncut, 3000);
    EXPECT_LT(cut, uncut / 2) << "the script did not cut";
    EXPECT_LT(Measure("restored.png", kLower).count, uncut / 2) << "the cut was lost with the run";
}

// Two games on one folder would overwrite each other's progress: whichever starts second
// refuses at once and writes nothing, and the first plays on and keeps its saves.
TEST_F(SalonVisitTest, OfTwoGamesStartedTogetherOnOneFolderOneRefusesAndTheOtherKeepsItsSaves) {
    const pid_t games[] = {Start("--scene HairstylingScene", "salon_cut_hold.txt", "a"),
                           Start("--scene HairstylingScene", "salon_cut_hold.txt", "b")};
    // The one that refuses ends within moments; the other holds on until told to quit.
    int refused = -1, codes[2] = {-3, -3};
    for (int waited = 0; waited < 6000 && refused < 0; ++waited) {
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            if (::waitpid(games[i], &status, WNOHANG) == games[i]) {
                codes[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                refused = i;
            }
        }
        ::usleep(10000);
    }
    ASSERT_GE(refused, 0) << "neither game refused";
    const int first = 1 - refused;
    const std::string firstDir = first == 0 ? "a" : "b", secondDir = refused == 0 ? "a" : "b";
    EXPECT_EQ(codes[refused], 4);
    EXPECT_NE(engine::FileSystem::ReadText(root + "/" + secondDir + "/run.log").find("already running"),
              std::string::npos);
    ASSERT_TRUE(AppearsWithin(root + "/" + firstDir + "/hold_cut.png", 120)) << "see " << root << "/" << firstDir;

    // A third, started while the first plays, leaves every byte of the folders as it was.
    auto snapshot = [this] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* dir : {"/data", "/prefs"})
            for (const auto& e : std::filesystem::recursive_directory_iterator(root + dir))
                if (e.is_regular_file())
                    files.emplace_back(e.path().string() + " " +
                                           std::to_string(std::filesystem::last_write_time(e.path()).time_since_epoch().count()),
                                       engine::FileSystem::ReadText(e.path().string()));
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = snapshot();
    EXPECT_EQ(Finish(Start("--scene HairstylingScene", "salon_cut_hold.txt", "c")), 4);
    EXPECT_TRUE(snapshot() == before) << "the refused game changed the folders";

    ASSERT_EQ(::kill(games[first], SIGTERM), 0);
    ASSERT_EQ(Finish(games[first]), 0) << "see " << root << "/" << firstDir << "/run.log";
    EXPECT_EQ(Saved<hairsalon::Player>("Player", "player_data").money, 50);
    ASSERT_EQ(Visit("salon_revisit.txt", "revisit"), 0) << "see " << root << "/revisit.log";
    EXPECT_LT(Measure("revisit.png", kLower).count, 3000 / 2) << "the first game's cut was not kept";
}
