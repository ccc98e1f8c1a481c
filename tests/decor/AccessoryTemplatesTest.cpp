// The accessory templates: every item of the bars exists by its name, says what it is,
// and looks unlike the others.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/AccessoryArt.h"
#include "content/templates/AccessoryTemplates.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/decor/AccessoryProperties.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;

class AccessoryTemplatesTest : public testing_support::TempFolder {};

TEST_F(AccessoryTemplatesTest, EveryKindHasItemsEachNumberedInItsBarAndPaintedItsOwnWay) {
    // Registration comes first, since the loop creates each item by its resource name.
    content::RegisterAccessoryTemplates();
    // Pairs of type and index. The same index may occur under two types, but not twice under one.
    std::set<std::pair<int, int>> numbers;
    std::set<int> kinds;
    std::set<std::string> looks;
    for (const content::AccessoryLook& look : content::AccessoryLooks()) {
        Node* n = Resources::Instantiate(std::string("Accessories/") + look.name);
        ASSERT_NE(n, nullptr) << look.name;
        EXPECT_EQ(n->name, look.name);
        auto* props = n->GetComponent<hairsalon::AccessoryProperties>();
        ASSERT_NE(props, nullptr);
        EXPECT_TRUE(hairsalon::AccessoryProperties::TakesASlot(props->type)) << look.name;
        EXPECT_TRUE(numbers.insert({props->type, props->index}).second) << look.name << " shares its number";
        kinds.insert(props->type);
        auto* sprite = n->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->sprite);
        // Only every fourth pixel in each direction is read, which is enough to tell the pictures
        // apart.
        const Texture& t = *sprite->sprite->texture();
        // Opaque where it is painted, clear around it, and not the same picture as another item.
        int painted = 0;
        std::string signature;
        for (int y = 0; y < t.height(); y += 4)
            for (int x = 0; x < t.width(); x += 4) {
                const Color32 c = t.GetPixel(x, y);
                painted += c.a > 200 ? 1 : 0;
                // Red and green are cut to eight steps each and packed into one character: red 255
                // and green 64 give 7 + 2 * 8 = 23. Blue is left out, so two items that differ
                // only in blue would count as the same.
                signature += static_cast<char>(c.r / 32 + c.g / 32 * 8);
            }
        // Rounded up to match the loops: a width of 10 is sampled at 0, 4 and 8, and (10 + 3) / 4
        // is 3.
        const int samples = ((t.width() + 3) / 4) * ((t.height() + 3) / 4);
        EXPECT_GT(painted, samples / 10) << look.name;
        EXPECT_LT(painted, samples * 9 / 10) << look.name;
        EXPECT_TRUE(looks.insert(signature).second) << look.name;
    }
    EXPECT_GE(numbers.size(), 12u);
    // Each of the four kinds that take a slot must have at least one item.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
