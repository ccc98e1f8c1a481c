// The twelve customers, played headless: each in the character lab, gathered on one sheet
// where every pair clearly differs, and each in the dress-up lab in two costumes, gathered on
// another where each costume changes her look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

class CharacterSheetTest : public testing_support::HeadlessRun {
protected:
    std::vector<std::shared_ptr<engine::Texture>> Shots(const std::string& stem) const {
        std::vector<std::shared_ptr<engine::Texture>> shots;
        for (int i = 0; i < 12; ++i) {
            shots.push_back(engine::Texture::LoadPNG(root + "/" + stem + (i < 10 ? "0" : "") + std::to_string(i) + ".png"));
            EXPECT_TRUE(shots.back()) << stem << i;
        }
        return shots;
    }
    static void Keep(const std::shared_ptr<engine::Texture>& sheet, const std::string& name) {
        const std::string out = HAIRSALON_BINARY_DIR "/screenshots";
        std::filesystem::create_directories(out);
        sheet->SavePNG(out + "/" + name);
    }
};

// Where the lab's character stands and where the salon seats her, at 1280 x 720 (top-left origin).
constexpr testing_support::ScreenBox kLab{250, 20, 660, 620};
constexpr testing_support::ScreenBox kChair{440, 30, 840, 660};

}  // namespace

TEST_F(CharacterSheetTest, TwelveCharactersEachHerOwnAndEachInTwoCostumes) {
    ASSERT_EQ(Run("--scene CharacterLab --character Gwen", "character_sheet.txt", "lab"), 0) << "see " << root << "/lab.log";
    const auto characters = Shots("character_");
    ASSERT_EQ(characters.size(), 12u);
    Keep(testing_support::SheetOf(characters, kLab, 6), "characters.png");
    for (size_t i = 0; i < characters.size(); ++i)
        for (size_t j = i + 1; j < characters.size(); ++j)
            EXPECT_GT(testing_support::ChangedShare(*characters[i], *characters[j], kLab), 0.08) << i << " and " << j;

    ASSERT_EQ(Run("--scene DressUpLab --character Gwen", "character_costumes.txt", "dress"), 0) << "see " << root << "/dress.log";
    const auto witch = Shots("costume_a_"), mermaid = Shots("costume_b_");
    std::vector<std::shared_ptr<engine::Texture>> both = witch;
    both.insert(both.end(), mermaid.begin(), mermaid.end());
    Keep(testing_support::SheetOf(both, kChair, 12), "character_costumes.png");
    for (size_t i = 0; i < witch.size(); ++i)
        EXPECT_GT(testing_support::ChangedShare(*witch[i], *mermaid[i], kChair), 0.03) << "character " << i;
}
