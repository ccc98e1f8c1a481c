// Characters and seats: who can be picked, what a pick does, the character brought into the
// salon and staged on the quest finish screen, the chair lowered for Gwen, and the seats
// bought with coins.
#include <gtest/gtest.h>

#include <string>

#include "content/characters/CharacterTemplate.h"
#include "content/templates/HairTemplates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Text.h"
#include "src/hair/HairStats.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/CharacterLoader.h"
#include "src/salon/CharactersLoader.h"
#include "src/salon/Seat.h"
#include "src/salon/SeatClickListener.h"
#include "src/salon/SeatsPurchaser.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/GameManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

// Each test starts with saved data and a PlayerController of its own. The tests change the player
// directly and then read the result from nodes, GameManager or SavedData.
class CharactersTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        // The base fixture comes first because SavedData::Init works on the files stored in the
        // test's folder.
        TempFolder::SetUp();
        SavedData::Init();
        Node::Create("PlayerController")->AddComponent<PlayerController>();
        // Points into the controller's own player and owns nothing, so it is valid only as long as
        // the PlayerController is.
        player = &PlayerController::Instance()->player;
    }
    // The salon's character places: the chair with a placement per theme, her place and the
    // finish screen's, the loader and the hair registry.
    CharacterLoader* Salon() {
        // Builds the scene without stepping a frame. The caller sets
        // GameManager::selectedCharacterName and then steps one, and that frame brings the
        // character in, so all the loader's fields have to be filled by then.
        content::RegisterHairTemplates();
        content::RegisterCharacters();
        GameManager::sceneIsHairstyling = true;
        Node* chair = Node::Create("Chair");
        chair->transform().SetLocalPosition({0, -2.2f, 0});
        auto* places = chair->AddComponent<ThemeProperties>();
        // Every theme starts with the chair's own position, so a change to a single theme's entry
        // shows up against the others.
        for (int t = 0; t < ThemeController::THEME_COUNT; ++t)
            places->Field(ThemeController::ThemeFromInt(t)).position = {0, -2.2f, 0};
        auto* loader = Node::Create("CharacterLoader")->AddComponent<CharacterLoader>();
        loader->charactersParent = Node::Create("CharactersParent");
        loader->charactersParent->transform().SetLocalPosition({0, -0.7f, 0});
        Node* win = Node::Create("WinCharacter");
        auto* tweens = win->AddComponent<TweenAnimator>();
        // Two entries, because the finish screen is expected to bring the animator to tween state
        // 1, counted from 0.
        tweens->data.resize(2);
        loader->winCharacterParent = win;
        loader->hairStats = Node::Create("Salon")->AddComponent<HairStats>();
        return loader;
    }
    // Nodes of the subtree, inactive ones too, not on `layer`.
    static int NodesOffLayer(const Node& n, int layer) {
        // The comparison counts as 0 or 1, so the sum is the number of nodes on a wrong layer, and
        // 0 means the whole subtree is on `layer`.
        int off = n.layer != layer;
        for (int i = 0; i < n.childCount(); ++i) off += NodesOffLayer(*n.GetChild(i), layer);
        return off;
    }
    Player* player = nullptr;
};

}  // namespace

TEST_F(CharactersTest, TileCharactersWaitForAStarOnTheirTileAndSixAreAlwaysOpen) {
    for (const char* open : {"Lu", "Ash", "Gabriello", "Maggie", "Pearl", "Amy"}) EXPECT_TRUE(CharactersLoader::IsAvailable(open)) << open;
    // Stars given in one round stay for the next, so the first check also shows that the stars of
    // earlier tiles do not open this name. Two names sharing a tile would fail here.
    for (const auto& [name, tile] : CharactersLoader::TILE_LOCKS) {
        EXPECT_FALSE(CharactersLoader::IsAvailable(name)) << name;
        player->tilesStars[static_cast<size_t>(tile)] = 1;
        EXPECT_TRUE(CharactersLoader::IsAvailable(name)) << name;
    }
    // Daisy: locked, then any star on tile 3 opens her; her neighbours' stars do not.
    player->tilesStars.assign(50, 0);
    player->tilesStars[2] = player->tilesStars[4] = 3;
    auto* picker = Node::Create("Selection")->AddComponent<CharactersLoader>();
    // A known earlier choice makes the refusal visible: picking a locked character must leave both
    // the name and the selected flag as they were.
    GameManager::selectedCharacterName = "Abby";
    picker->LoadCharacter("Daisy");
    EXPECT_EQ(GameManager::selectedCharacterName, "Abby");
    EXPECT_FALSE(GameManager::hairstylingIsSelected);
    player->tilesStars[3] = 1;
    picker->LoadCharacter("Daisy");
    EXPECT_EQ(GameManager::selectedCharacterName, "Daisy");
    EXPECT_TRUE(GameManager::hairstylingIsSelected);
}

TEST_F(CharactersTest, EveryPickDrawsANewThemeBeforeTheSalonLoads) {
    player->tileReached = 20;  // all seven themes reached
    auto* picker = Node::Create("Selection")->AddComponent<CharactersLoader>();
    // A fixed seed gives the same draws in every run, so the check for differing themes cannot
    // fail by chance.
    engine::Random::Seed(7);
    bool differed = false;
    int last = -1;
    for (int i = 0; i < 12; ++i) {
        // Cleared before each pick. Otherwise a pick that drew nothing would pass the range check
        // with the theme of the round before.
        player->selectedTheme = -1;  // no theme
        picker->LoadCharacter("Lu");
        ASSERT_GE(player->selectedTheme, 0);
        ASSERT_LT(player->selectedTheme, ThemeController::THEME_COUNT);
        // Two picks in a row may draw the same theme; one change within the twelve is enough. The
        // first round has nothing to compare with, hence last >= 0.
        differed = differed || (last >= 0 && player->selectedTheme != last);
        last = player->selectedTheme;
    }
    EXPECT_TRUE(differed);
}

TEST_F(CharactersTest, TheSalonPlacesHerWithHerHairAndAMissingTemplatePlacesNothing) {
    CharacterLoader* loader = Salon();
    GameManager::selectedCharacterName = "Maggie";
    StepFrame();
    Node* maggie = loader->charactersParent->FindChild("Maggie");
    ASSERT_TRUE(maggie);
    EXPECT_EQ(loader->character.get(), maggie->GetComponent<Character>());
    EXPECT_EQ(HairStats::hairPool.get(), maggie->FindChild("HeadBone/HairPool"));
    EXPECT_FALSE(HairStats::hairCreators.empty());

    // A new, empty parent, since the old one already holds Maggie. With it, a child count of 0
    // proves that the failed placement left no node behind.
    Node* parent = Node::Create("Elsewhere");
    loader->charactersParent = parent;
    EXPECT_EQ(loader->PlaceCharacter("Nobody"), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(CharactersTest, TheFinishScreenTakesHerHalfASecondLaterOnLayerFiveAndResetBringsHerBack) {
    // SortingLayers::IdOf gives -1 for a name that is not in the table, so both names are added
    // before the character is brought in.
    engine::SortingLayers::Add("QuestFinishScreen");
    engine::SortingLayers::Add("WinScreenAccessory");
    CharacterLoader* loader = Salon();
    GameManager::selectedCharacterName = "Bagel";
    StepFrame();
    Node* bagel = &loader->character->node();
    loader->PrepareCharacterForQuestScreen();
    // A frame is 1/60 s: after 27 frames she must still be in the salon, and after 6 more, at 0.55
    // s, she must have moved. That leaves three frames of margin on either side of the half
    // second.
    StepFrames(27);  // 0.45 s
    EXPECT_EQ(bagel->parent(), loader->charactersParent.get());
    StepFrames(6);
    ASSERT_EQ(bagel->parent(), loader->winCharacterParent.get());
    EXPECT_EQ(bagel->transform().localPosition(), loader->character->winPosition);
    EXPECT_EQ(bagel->transform().localScale(), loader->character->winScale);
    EXPECT_EQ(loader->winCharacterParent->GetComponent<TweenAnimator>()->GetCurrentTweenState(), 1);
    EXPECT_EQ(NodesOffLayer(*bagel, CharacterLoader::QUEST_SCREEN_LAYER), 0);
    StepFrame();
    // rfind with start 0 can only match at the beginning, so this accepts any animation whose name
    // starts with ThankYou_0.
    EXPECT_EQ(std::string(bagel->GetComponent<engine::SkeletonAnimation>()->AnimationName()).rfind("ThankYou_0", 0), 0u);

    // The reset has to undo the parent, the layer of the whole subtree and the position.
    loader->ResetCharacter();
    EXPECT_EQ(bagel->parent(), loader->charactersParent.get());
    EXPECT_EQ(NodesOffLayer(*bagel, 0), 0);
    EXPECT_EQ(bagel->transform().localPosition(), loader->initialPosition);
}

TEST_F(CharactersTest, GwenSitsOnAChairLoweredInTheThemeShown) {
    // The salon's themes start before its customer arrives.
    player->selectedTheme = static_cast<int>(ThemeController::Theme::pirate);
    Node::Create("Themes")->AddComponent<ThemeController>();
    CharacterLoader* loader = Salon();
    GameManager::selectedCharacterName = "Gwen";
    StepFrame();
    ASSERT_TRUE(loader->character);
    Node* chair = Node::Find("Chair");
    auto* places = chair->GetComponent<ThemeProperties>();
    // The chair drops by 3.8, from -2.2 to -6.0. The entry of the theme shown must drop with it,
    // while a theme not shown, such as urban, keeps -2.2.
    EXPECT_NEAR(chair->transform().localPosition().y, -2.2f - 3.8f, 1e-4f);
    EXPECT_NEAR(places->Field(ThemeController::Theme::pirate).position.y, -6.0f, 1e-4f);
    EXPECT_NEAR(places->Field(ThemeController::Theme::urban).position.y, -2.2f, 1e-4f);
}

TEST_F(CharactersTest, ABoughtSeatStartsOpenAndAnotherOpensWhenBoughtWithCoins) {
    auto* purchaser = Node::Create("Seats")->AddComponent<SeatsPurchaser>();
    // Adds the seat and its price label together, so that one index means the same seat in both
    // lists; BuySeat(1) below relies on this.
    auto seat = [&](const char* name, int price) {
        Node* n = Node::Create(name);
        auto* s = n->AddComponent<Seat>();
        s->price = price;
        s->seatBox = Node::Create(std::string(name) + "Box");
        s->addCharButton = Node::Create(std::string(name) + "Add");
        s->addCharButton->SetActive(false);
        // The seat and its add button start hidden, so finding them active later shows that the
        // purchaser opened them.
        n->SetActive(false);
        purchaser->seats.emplace_back(s);
        purchaser->priceLabels.emplace_back(Node::Create(std::string(name) + "Price")->AddComponent<engine::Text>());
        return s;
    };
    Seat* first = seat("Seat1", 40);
    Seat* second = seat("Seat2", 60);
    // The key is the seat's node name followed by _purchased. It is stored before the first frame,
    // which is when bought seats are opened.
    SavedData::SetInt("Seat1_purchased", 1);
    PlayerController::Instance()->player.money = 100;
    StepFrame();
    EXPECT_TRUE(first->node().activeSelf());
    EXPECT_TRUE(first->addCharButton->activeSelf());
    EXPECT_FALSE(first->seatBox->activeSelf());
    EXPECT_EQ(purchaser->priceLabels[1]->text, "60");
    EXPECT_FALSE(second->node().activeSelf());

    // The box is tapped: the click's event buys the seat.
    auto* tap = second->seatBox->AddComponent<SeatClickListener>();
    tap->onClick.AddListener([purchaser] { purchaser->BuySeat(1); });
    tap->ProcessClick();
    EXPECT_TRUE(second->node().activeSelf());
    EXPECT_FALSE(second->seatBox->activeSelf());
    EXPECT_EQ(SavedData::GetInt("Seat2_purchased", 0), 1);
    // 100 - 60 = 40: only the second seat is paid for. Charging for Seat1 as well, already bought
    // at 40, would leave 0.
    EXPECT_EQ(PlayerController::Instance()->player.money, 40);
}
