// Every character's packaged default hair fits her template, so a new player's first visit
// restores exactly her strands, points and colours (her own hair, not a neighbour's), and her
// wishes' example hairstyles fit that hair.
#include <gtest/gtest.h>

#include <string>

#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterTemplate.h"
#include "content/templates/HairTemplates.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/FileSystem.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairData.h"
#include "src/hair/HairStats.h"
#include "src/hair/ScalpData.h"
#include "src/salon/HairstyleStats.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/DataManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;

namespace {
class PackagedHairTest : public testing_support::TempFolder {};
}  // namespace

TEST_F(PackagedHairTest, EveryCharactersDefaultHairFitsHerTemplate) {
    engine::FileSystem::SetAssetsPath(HAIRSALON_SOURCE_DIR "/assets");
    content::RegisterHairTemplates();
    content::RegisterCharacters();
    for (const std::string& name : CharacterRoster::Names()) {
        const auto hair = DataManager::LoadData<HairData>(name + "_Hair");
        const auto scalp = DataManager::LoadData<ScalpData>(name + "_HairScalp");
        ASSERT_TRUE(hair && scalp) << name << ": run tools/author-hair-defaults";
        engine::Node* parent = engine::Node::Create("CharactersParent");
        engine::Node* character = engine::Resources::Instantiate("Characters/" + name, parent);
        ASSERT_TRUE(character) << name;
        character->name = name;
        auto* stats = engine::Node::Create("Salon")->AddComponent<HairStats>();
        testing_support::StepFrame();
        stats->LoadSingleCharData(name);
        // One record entry per strand, body and point of her template.
        EXPECT_EQ(hair->positions.size(), HairStats::hairCreators.size()) << name << ": run tools/author-hair-defaults";
        EXPECT_EQ(hair->rotations.size(), HairStats::pointsRb.size()) << name;
        size_t colours = 0;
        for (const auto& ref : HairStats::hairCreators) colours += 2 * static_cast<size_t>(ref->maxPointsCount);
        EXPECT_EQ(hair->colors.size(), colours) << name;
        EXPECT_EQ(scalp->colors.size(), HairBehaviourController::scalpColors.size()) << name;
        // Her roots are her own natural colour.
        const engine::Color32 natural = content::FindCharacterLook(name)->hairColor;
        bool ownColour = false;
        for (const engine::Color32& c : hair->colors) ownColour = ownColour || c == natural;
        EXPECT_TRUE(ownColour) << name;
        // Her wishes' examples are judged point by point against this hair: as many points.
        HairstyleStats front;
        stats->node().AddComponent<HairstyleStatsGatherer>()->CollectAllHairstyleStats(front, 0, 1, 0, 1);
        for (const char* wish : {"HairstyleData1", "HairstyleData2"}) {
            const auto example = DataManager::LoadData<HairstyleStats>(name + wish);
            ASSERT_TRUE(example) << name << wish << ": run tools/author-hairstyles";
            EXPECT_EQ(example->pointsPositions.size(), front.pointsPositions.size())
                << name << wish << ": run tools/author-hairstyles";
            EXPECT_EQ(example->textures.size(), front.textures.size()) << name << wish;
        }
        // Saved with every colour at its longest, her record stays far below the size at which
        // a saved record is set aside unread.
        HairData longest = *hair;
        for (engine::Color32& c : longest.colors) c = engine::Color32(255, 255, 255, 255);
        EXPECT_LE(10 * static_cast<long long>(ToJsonText(longest).size()), DataManager::MAX_LOAD_BYTES) << name;
        engine::Destroy(parent);
        engine::Destroy(&stats->node());
        testing_support::StepFrame();
    }
}
