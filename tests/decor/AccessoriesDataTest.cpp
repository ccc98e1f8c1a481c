// The accessories record: its operations and its saved form.
#include <gtest/gtest.h>

#include <string>

#include "src/decor/AccessoriesData.h"
#include "src/decor/AccessoryProperties.h"
#include "src/records/Record.h"

namespace {

using hairsalon::Accessory;
using hairsalon::AccessoriesData;

TEST(AccessoriesDataTest, AddAppendsSetOverwritesPlacementButKeepsKindAndRemoveTakesEveryEntryOfAName) {
    AccessoriesData d;
    d.Add("Bow", {1, 2, 0}, {1, 1, 1}, {0, 0, 10}, 5, 0, 2);
    d.Add("Bow", {3, 4, 0}, {2, 2, 2}, {0, 0, 0}, 6, 0, 2);
    d.Add("Glasses", {0, 0, 0}, {1, 1, 1}, {}, 7, 2, 1);
    EXPECT_EQ(d.Count(), 3) << "Add never merges";
    EXPECT_EQ(d.Get("Bow").sortingOrder, 5) << "the first of the name";
    // The name exists, so placement and sorting order change to the new values, but the last two
    // arguments, 3 and 7, are ignored and the entry keeps its 2 and 1.
    d.Set("Glasses", {0.5f, 0, 0}, {1.2f, 1.2f, 1}, {0, 0, 30}, 9, 3, 7);
    EXPECT_EQ(d.Get("Glasses"), (Accessory{"Glasses", {0.5f, 0, 0}, {1.2f, 1.2f, 1}, {0, 0, 30}, 9, 2, 1}));
    // A name not yet present is added by Set, which brings the list to four entries; removing both
    // bows then leaves two.
    d.Set("Crown", {}, {1, 1, 1}, {}, 10, 1, 4);
    EXPECT_TRUE(d.SlotExists("Crown"));
    d.Remove("Bow");
    EXPECT_FALSE(d.SlotExists("Bow"));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.At(0).name, "Glasses");
    // With two entries left, index 2 is the first one past the end. Outside indices and unknown
    // names give a default accessory instead of failing.
    for (int outside : {-1, 2, 100}) EXPECT_EQ(d.At(outside), Accessory{}) << outside;
    EXPECT_EQ(d.Get("Hat"), Accessory{});
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(AccessoriesDataTest, SavedAsJsonWithTheMembersInOrderAndReadBackTheSame) {
    AccessoriesData d;
    d.holdableIndex = 3;
    d.costumeIndex = 2;
    d.Add("ClownNose", {0.1f, -0.2f, 0}, {0.9f, 0.9f, 0.9f}, {0, 0, 15}, 12, 3, 0);
    const std::string text = hairsalon::ToJsonText(d);
    // The first quote in the text opens the first member's name, so equal positions mean that
    // holdableIndex is written first.
    EXPECT_EQ(text.find("\"holdableIndex\""), text.find('"'));
    EXPECT_NE(text.find("\"position\":{\"x\":0.1,\"y\":-0.2,\"z\":0.0}"), std::string::npos) << text;
    EXPECT_EQ(hairsalon::FromJsonText<AccessoriesData>(text), d);
    // A record without slots or indices reads as a new one.
    EXPECT_EQ(hairsalon::FromJsonText<AccessoriesData>("{}"), AccessoriesData{});
}

TEST(AccessoriesDataTest, OnlyHeadFaceAndNoseItemsTakeASlot) {
    // The range runs past both ends: -1 and 4 to 6 must be refused, 0 to 3 accepted.
    for (int t = -1; t <= 6; ++t) EXPECT_EQ(hairsalon::AccessoryProperties::TakesASlot(t), t >= 0 && t <= 3) << t;
}

}  // namespace
