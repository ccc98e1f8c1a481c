// Numbers in saved records: what is read from a file always lies in the field's range, and
// what is written is always a number.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/hair/HairData.h"
#include "src/hair/ScalpData.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/DataManager.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Color32;

namespace {

// Gathers the log's warnings during a test into one string, so a test can look for a field's name
// in it or demand that it stays empty.
class RecordNumbersTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The listener captures this fixture, so TearDown must remove it before the fixture is
        // gone.
        listener = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            // Lines below Warning are dropped; otherwise plain information would break the test
            // that expects no text at all.
            if (level >= engine::LogLevel::Warning) warnings += line + "\n";
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        TempFolder::TearDown();
    }
    int listener = 0;
    std::string warnings;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

}  // namespace

// Reading clamps a number to its field's range, and replaces a value of the wrong kind by a
// default, without giving up the rest of the record.
TEST_F(RecordNumbersTest, ReadNumbersLandInTheirFieldsRange) {
    struct Case {
        const char* text;
        std::function<void(const Player&)> check;
    };
    // 2147483648 is one more than an int32 holds and must become 2147483647, not wrap to a
    // negative number. Fractions are cut, so 12.9 gives 12. List entries keep their places: in
    // tilesStars 7 is held to 3, and null, text, true and -2 each become 0, so later tiles do not
    // shift.
    const Case players[] = {
        {R"({"money":3000000000})", [](const Player& p) { EXPECT_EQ(p.money, kIntMax); }},
        {R"({"money":2147483648})", [](const Player& p) { EXPECT_EQ(p.money, kIntMax); }},
        {R"({"money":1e10})", [](const Player& p) { EXPECT_EQ(p.money, kIntMax); }},
        {R"({"money":-1e300})", [](const Player& p) { EXPECT_EQ(p.money, 0); }},
        {R"({"money":-100})", [](const Player& p) { EXPECT_EQ(p.money, 0); }},
        {R"({"money":12.9})", [](const Player& p) { EXPECT_EQ(p.money, 12); }},
        {R"({"money":"lots","tileReached":9})",
         [](const Player& p) {
             EXPECT_EQ(p.money, 0);
             // The bad money beside it must not stop this field from being read.
             EXPECT_EQ(p.tileReached, 9);
         }},
        {R"({"tileReached":1e30})", [](const Player& p) { EXPECT_EQ(p.tileReached, Player::kMaxTileReached); }},
        {R"({"tileReached":-4})", [](const Player& p) { EXPECT_EQ(p.tileReached, 0); }},
        {R"({"selectedTheme":99})", [](const Player& p) { EXPECT_EQ(p.selectedTheme, 6); }},
        {R"({"tilesStars":[1,null,"x",7,-2,true]})",
         [](const Player& p) { EXPECT_EQ(p.tilesStars, (std::vector<int32_t>{1, 0, 0, 3, 0, 0})); }},
        {R"({"coloringConsumableLeft":1e40,"shampoo1ConsumableLeft":-1,"particles1ConsumableLeft":null})",
         [](const Player& p) {
             // Consumables lie between 0 and 1, so 1e40 becomes 1 and -1 becomes 0.
             EXPECT_EQ(p.coloringConsumableLeft, 1.0f);
             EXPECT_EQ(p.shampoo1ConsumableLeft, 0.0f);
             // A null takes the field's own default, which is 1 here but 0 for
             // coloringConsumableLeft, as a later case shows.
             EXPECT_EQ(p.particles1ConsumableLeft, 1.0f);
         }},
        {R"({"timesSinceLastCollection":[1e300,null,2.5],"toolsOwned":[1e20,-5e9]})",
         [](const Player& p) {
             // These are doubles, so 1e300 fits and stays as it is, while the null entry becomes
             // 0.
             EXPECT_EQ(p.timesSinceLastCollection, (std::vector<double>{1e300, 0, 2.5}));
             // Unlike money, toolsOwned has no lower limit of 0: -5e9 stops at the smallest int32.
             EXPECT_EQ(p.toolsOwned, (std::vector<int32_t>{kIntMax, std::numeric_limits<int32_t>::min()}));
         }},
        // A float list with a null no longer costs the whole record.
        {R"({"timesSinceLastCollection":[null],"coloringConsumableLeft":null,"money":1234,"tileReached":9})",
         [](const Player& p) {
             EXPECT_EQ(p.money, 1234);
             EXPECT_EQ(p.tileReached, 9);
             EXPECT_EQ(p.coloringConsumableLeft, 0.0f);
         }},
    };
    for (const Case& c : players) {
        // The checks are lambdas in a table, so a failure would point there without telling which
        // text was read; the trace adds it.
        SCOPED_TRACE(c.text);
        c.check(FromJsonText<Player>(c.text));
    }

    const std::pair<const char*, std::function<void(const HairData&)>> hairs[] = {
        {R"({"hairLengths":[1e40,-3,1],"hairTypes":[1e10,-1]})",
         [](const HairData& h) {
             // Lengths run from 0 to 2, so 1e40 gives 2 and -3 gives 0.
             EXPECT_EQ(h.hairLengths, (std::vector<int>{2, 0, 1}));
             // Types have 0 as their lowest value but no upper limit below the int32 maximum.
             EXPECT_EQ(h.hairTypes, (std::vector<int>{kIntMax, 0}));
         }},
        {R"({"scales":[null,1e40,-1,"x",0.5],"rotations":[null,1e40,-1e40,45]})",
         [](const HairData& h) {
             // Null and text give a scale of 1, since 0 would make the hair vanish. 1e40 is too
             // large for a float and becomes FLT_MAX instead of infinity, and negative scales stop
             // at 0.
             EXPECT_EQ(h.scales, (std::vector<float>{1, FLT_MAX, 0, 1, 0.5f}));
             // Rotations may be negative, so -1e40 goes to -FLT_MAX and not to 0.
             EXPECT_EQ(h.rotations, (std::vector<float>{0, FLT_MAX, -FLT_MAX, 45}));
         }},
        {R"({"positions":[null,{"x":1e40,"y":"up","z":null},7]})",
         [](const HairData& h) {
             // The null and the 7 still take up an entry each, which keeps the other positions at
             // their index. ASSERT stops here on a wrong size, before positions[1] is touched.
             ASSERT_EQ(h.positions.size(), 3u);
             EXPECT_EQ(h.positions[1].x, FLT_MAX);
             EXPECT_EQ(h.positions[1].y, 0.0f);
         }},
        {R"({"colors":[null,{"r":"x","g":300,"b":-5,"a":1e40},3]})",
         [](const HairData& h) {
             // Channels are held to 0..255: 300 gives 255, -5 gives 0 and the alpha of 1e40 gives
             // 255. Entries that are not objects become the default colour.
             EXPECT_EQ(h.colors, (std::vector<Color32>{Color32{}, Color32{0, 255, 0, 255}, Color32{}}));
         }},
    };
    for (const auto& [text, check] : hairs) {
        SCOPED_TRACE(text);
        check(FromJsonText<HairData>(text));
    }

    // Channels left out are filled in: {"r":12} has green and blue 0 and alpha 255.
    EXPECT_EQ(FromJsonText<ScalpData>(R"({"colors":[{"r":12},null,"red"]})").colors,
              (std::vector<Color32>{Color32{12, 0, 0, 255}, Color32{}, Color32{}}));

    // Every adjustment says which field it was.
    EXPECT_NE(warnings.find("Player.money"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("HairData.hairLengths"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("ScalpData.colors"), std::string::npos) << warnings;
}

// NaN and the infinities have no JSON form, so writing must replace them before the text is made,
// and the replacement must read back as a usable value.
TEST_F(RecordNumbersTest, NonFiniteNumbersAreNeverWritten) {
    Player p = Player::NewPlayer();
    p.money = 1234;
    p.tileReached = 9;
    p.coloringConsumableLeft = kNaN;
    p.shampoo2ConsumableLeft = kInf;
    p.particles1ConsumableLeft = -kInf;
    // Writing to entry 3 relies on NewPlayer filling this list with at least four entries.
    p.timesSinceLastCollection[3] = std::numeric_limits<double>::quiet_NaN();

    HairData hair;
    // Finite and non-finite values share a list, and even one position, to show that replacement
    // works on single numbers.
    hair.positions = {{kNaN, 1, kInf}};
    hair.rotations = {10, kNaN, -kInf};
    hair.scales = {kNaN, 0.5f};
    hair.hairLengths = {1};
    hair.hairTypes = {2};
    hair.colors = {{1, 2, 3, 4}};

    const std::string playerText = ToJsonText(p);
    const std::string hairText = ToJsonText(hair);
    for (const std::string* text : {&playerText, &hairText}) {
        // The search covers the whole text, so a field name containing either word would also fail
        // it.
        EXPECT_EQ(text->find("null"), std::string::npos) << *text;
        EXPECT_EQ(text->find("nan"), std::string::npos) << *text;
    }

    // Each non-finite value is written as its field's default (for a list, its entry's).
    DataManager::SaveData("player_data", p);
    Player back = *DataManager::LoadData<Player>("player_data");
    EXPECT_EQ(back.money, 1234);
    EXPECT_EQ(back.tileReached, 9);
    EXPECT_EQ(back.coloringConsumableLeft, 0.0f);
    // Plus infinity is not clamped to the top of the range, which would give 1; it becomes this
    // field's default, 0. In the same way minus infinity becomes 1 for particles1ConsumableLeft,
    // not 0.
    EXPECT_EQ(back.shampoo2ConsumableLeft, 0.0f);
    EXPECT_EQ(back.particles1ConsumableLeft, 1.0f);
    EXPECT_EQ(back.shampoo1ConsumableLeft, 1.0f);
    EXPECT_EQ(back.timesSinceLastCollection[3], 0.0);

    DataManager::SaveData("Tina_Hair", hair);
    HairData hairBack = *DataManager::LoadData<HairData>("Tina_Hair");
    // The entries after 10 are written as 0 and not dropped, so the list still has three.
    EXPECT_EQ(hairBack.rotations, (std::vector<float>{10, 0, 0}));
    EXPECT_EQ(hairBack.scales, (std::vector<float>{1, 0.5f}));
    // Only the x and z of the vector are replaced; its y of 1 survives.
    EXPECT_EQ(hairBack.positions[0], (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(hairBack.colors, hair.colors);

    EXPECT_NE(warnings.find("Player.coloringConsumableLeft"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("HairData.rotations"), std::string::npos) << warnings;
}

// Values at the very edge of their range, such as the largest int32 and three stars, must pass
// without a warning.
TEST_F(RecordNumbersTest, ValidRecordsKeepTheirTextAndRaiseNoWarning) {
    Player p = Player::NewPlayer();
    p.money = kIntMax;
    p.tilesStars[4] = 3;
    // 0.1f has no exact binary form, and widened to a double it would print as
    // 0.10000000149011612.
    p.shampoo3ConsumableLeft = 0.1f;
    const std::string text = ToJsonText(p);
    // The comma in the searched text marks the end of the number, so extra digits after 0.1 would
    // not match.
    EXPECT_NE(text.find(R"("shampoo3ConsumableLeft":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("money":2147483647,)"), std::string::npos) << text;
    const Player back = FromJsonText<Player>(text);
    // Reading and writing again gives the same bytes, so loading and saving a valid record does
    // not change it.
    EXPECT_EQ(ToJsonText(back), text);
    // Covers writing and reading alike, as the listener has been on since SetUp.
    EXPECT_EQ(warnings, "");
}
