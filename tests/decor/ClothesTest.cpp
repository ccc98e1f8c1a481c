// Clothes: the stored costume's rules, the composed skins on Abby's skeleton (the
// empty hand against the fist and item), markers and tabs, and part remapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/CharacterClothes.h"
#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterSkeleton.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/decor/Clothes.h"
#include "src/decor/DressUpController.h"
#include "src/decor/DressUpLoader.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using Type = DressUpLoader::ClothesType;

namespace {

// Sets up saved data and all character skeletons, and offers helpers that build a dressed
// character and look up what its slots show. The tests compare shared sprite pointers, so a slot
// must show the very picture that is registered, not one that looks like it.
class ClothesTest : public testing_support::TempFolder {
protected:
    // The base SetUp is called by hand because this override replaces it, and it comes before the
    // saved data is initialised.
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        RegisterSkeletons();
    }
    // Kept apart from SetUp so that a test that resets the engine midway can register the
    // skeletons again.
    static void RegisterSkeletons() {
        for (const content::CharacterLook& look : content::CharacterLooks()) content::RegisterCharacterSkeleton(look);
    }

    // A character named `name` on the skeleton of `look` with the game's tables; it starts on the next frame.
    DressUpLoader* Character(const std::string& name = "Abby", const std::string& look = "Abby") {
        // The look must be a known one, since the lookup result is dereferenced unchecked. The
        // name is free and may differ from the look, as with Zed.
        Node* n = Node::Create(name);
        const content::CharacterLook& l = *content::FindCharacterLook(look);
        auto* skeleton = n->AddComponent<engine::SkeletonAnimation>(
            engine::SkeletonAnimation::Settings{.skeletonData = content::SkeletonName(l), .skins = {content::BaseSkin(l)}});
        // Initialised here so that the skeleton can be inspected and dressed before the first
        // frame has run.
        EXPECT_TRUE(skeleton->Initialize());
        content::AddDressUpLoader(*n);
        return n->GetComponent<DressUpLoader>();
    }
    static const engine::Skeleton& Skel(DressUpLoader* d) {
        return *d->GetComponent<engine::SkeletonAnimation>()->skeleton();
    }
    // Gives the sprite the slot shows right now, or null when nothing is attached to it.
    static std::shared_ptr<engine::Sprite> Shown(DressUpLoader* d, const char* slot) {
        const engine::Skeleton& s = Skel(d);
        const engine::RegionAttachment* a = s.SlotAttachment(s.data().FindSlot(slot));
        return a ? a->sprite : nullptr;
    }
    // A part of hers, or a picture of the clothes.
    static std::shared_ptr<engine::Sprite> Art(const std::string& name, const std::string& who = "Abby") {
        // Resource names are made of owner and picture, for example "Abby/hand" for a body part
        // and "Clothes/handWitch01" for an item.
        return engine::Resources::Find<engine::Sprite>(who + "/" + name);
    }
    static std::vector<engine::Ref<Node>> Markers(int count, const std::string& prefix) {
        std::vector<engine::Ref<Node>> out;
        for (int i = 0; i < count; ++i) out.emplace_back(Node::Create(prefix + std::to_string(i)));
        return out;
    }
    // Gives the index of the single active node, -1 if none is active and -2 if several are. A
    // leftover marker therefore fails a check even when the right one is lit too.
    static int On(const std::vector<engine::Ref<Node>>& nodes) {
        int on = -1, count = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->activeSelf()) on = static_cast<int>(i), ++count;
        return count == 1 ? on : count == 0 ? -1 : -2;
    }
};

TEST_F(ClothesTest, StoredCostumeRules) {
    // A stored number of 0 or more is worn as it is and a negative one falls back to the default,
    // 5. With nothing stored she wears 0, neither the default nor the scene's 3. During a quest
    // the stored 7 is ignored and the scene's 3 stays.
    struct Case {
        const char* what;
        bool stored;
        int value;
        bool quest;
        int worn;
    };
    // defaultCostume is 5 in every case.
    const Case cases[] = {{"nothing stored", false, 0, false, 0},  {"stored 7", true, 7, false, 7},
                          {"stored -1", true, -1, false, 5},       {"stored -30", true, -30, false, 5},
                          {"quest keeps the scene's", true, 7, true, 3}};
    for (const Case& c : cases) {
        // Each case starts from a reset engine, so no stored costume or character of the previous
        // case remains. Saved data and skeletons then have to be set up again.
        testing_support::ResetEngine();
        SavedData::Init();
        RegisterSkeletons();
        // The key is built from the character's name. It is written before the frame is stepped,
        // because the costume is settled when the character starts.
        if (c.stored) SavedData::SetInt("Abby_costume", c.value);
        GameManager::currentQuest = c.quest ? "Witch_1" : "";
        DressUpLoader* abby = Character();
        abby->defaultCostume = 5;
        // Both numbers are set between creation and the first frame; after that frame the choice
        // has already been made.
        abby->currentCostume = 3;  // what the scene gives her
        testing_support::StepFrame();
        EXPECT_EQ(abby->currentCostume, c.worn) << c.what;
        // The skin name comes from the type of the outfit at the worn index, and it follows the
        // base skin in the list.
        const std::string skin(Clothes::TypeName(content::Outfits()[static_cast<size_t>(c.worn)].type));
        EXPECT_EQ(Skel(abby).skins(), (std::vector<std::string>{"abby", skin})) << c.what;
    }
}

TEST_F(ClothesTest, EmptyHandIsOpenAndAnyItemIsAFistWithTheItem) {
    DressUpLoader* abby = Character();
    testing_support::StepFrame();
    EXPECT_EQ(Shown(abby, "Item"), nullptr);  // nothing chosen yet

    abby->ChangeClothes(Type::holdable, 0);  // the empty hand
    EXPECT_EQ(Shown(abby, "HandR"), Art("hand"));
    EXPECT_EQ(Shown(abby, "Item"), nullptr);
    EXPECT_EQ(Shown(abby, "Grip"), nullptr);
    // No fist skin may remain in the list, whether the shared one or one carrying a character's
    // name.
    for (const std::string& s : Skel(abby).skins()) EXPECT_EQ(s.find("handFist"), std::string::npos) << s;

    // Starts at 1, as entry 0 is the empty hand checked above.
    for (int i = 1; i < static_cast<int>(abby->holdables.size()); ++i) {
        abby->ChangeClothes(Type::holdable, i);
        const std::string item(Clothes::TypeName(abby->holdables[static_cast<size_t>(i)]->type));
        EXPECT_EQ(Shown(abby, "HandR"), Art("fist")) << item;
        // Only the right hand closes round the item; the left one stays open.
        EXPECT_EQ(Shown(abby, "HandL"), Art("hand")) << item;
        EXPECT_EQ(Shown(abby, "Item"), Art(item, "Clothes")) << item;
        EXPECT_EQ(Shown(abby, "Grip"), Art("grip")) << item;
        EXPECT_EQ(abby->GetCurrentClothes(Type::holdable), abby->holdables[static_cast<size_t>(i)].get());
    }
    abby->RemoveClothes(Type::holdable);
    EXPECT_EQ(abby->GetCurrentClothes(Type::holdable), nullptr);
}

TEST_F(ClothesTest, EveryCostumeAndItemIsASkinOfEveryCharactersSkeleton) {
    for (const content::CharacterLook& look : content::CharacterLooks()) {
        DressUpLoader* who = Character(look.name, look.name);
        const engine::SkeletonData& data = Skel(who).data();
        for (int i = 0; i < Clothes::TYPE_COUNT; ++i) {
            const std::string name(Clothes::TypeName(static_cast<Clothes::Type>(i)));
            // The empty hand is looked up with the character's name added, for example
            // "handEmptyAbby"; the other types use their plain names on each skeleton.
            EXPECT_GE(data.FindSkin(name == "handEmpty" ? "handEmpty" + look.name : name), 0) << look.name << " " << name;
        }
        for (const char* skin : {"handEmpty", "handFist"}) EXPECT_GE(data.FindSkin(skin), 0) << look.name << " " << skin;
        EXPECT_GE(data.FindSkin("handFist" + look.name), 0) << look.name;
        EXPECT_EQ(who->costumes.size(), 13u);
        EXPECT_EQ(who->holdables.size(), 10u);
        // Each costume shows its own outfit over her own body (costume 0 is her everyday one).
        for (size_t i = 0; i < who->costumes.size(); ++i) {
            who->ChangeClothes(Type::costume, static_cast<int>(i));
            // Costume 0 is drawn under the character's own name, as in "Clothes/Abby/body", and
            // the others under their type name.
            const std::string stem = i == 0 ? look.name : std::string(Clothes::TypeName(who->costumes[i]->type));
            EXPECT_EQ(Shown(who, "Outfit"), Art(stem + "/body", "Clothes")) << look.name << " " << i;
            // The body underneath must stay the character's own, whichever outfit covers it.
            EXPECT_EQ(Shown(who, "Body"), Art("body", look.name)) << look.name << " " << i;
        }
    }
}

TEST_F(ClothesTest, SkinsTheSkeletonLacksAddNothingAndTheRestIsWorn) {
    // The node is called Zed but stands on Abby's skeleton, which has no skins in that name. The
    // result holds just the costume and the item, without a base or fist skin.
    DressUpLoader* zed = Character("Zed");
    zed->currentCostume = 4;
    zed->currentHoldable = 2;
    // Called directly, so both choices are put on without stepping a frame.
    zed->FullDressUp();
    EXPECT_EQ(Skel(zed).skins(), (std::vector<std::string>{"clothesWitchFemale", "handWitch01"}));
    EXPECT_EQ(Shown(zed, "Item"), Art("handWitch01", "Clothes"));
}

TEST_F(ClothesTest, ChangingCostumeMovesTheMarkerAndRebuildsOnlyForANewOne) {
    // Markers follow a costume change only while this is set, so it has to be on before the first
    // choice.
    GameManager::sceneIsHairstyling = true;
    DressUpLoader* abby = Character();
    auto* controller = Node::Create("DressUpController")->AddComponent<DressUpController>();
    // One marker for each of the 13 costumes, and below one for each of the 10 holdables, so that
    // a marker's index equals the item's number.
    controller->dressUpSelectionMarkers = Markers(13, "CostumeMarker");
    controller->holdablesSelectionMarkers = Markers(10, "HoldableMarker");
    controller->activeDressUpCategoryToggles = Markers(3, "Tab");
    controller->dressbars = Markers(3, "Bar");
    testing_support::StepFrame();
    // The first frame lets the controller find the character by itself and open the first tab with
    // its bar.
    EXPECT_EQ(controller->dressUpLoader.get(), abby);
    EXPECT_EQ(On(controller->activeDressUpCategoryToggles), 0);
    EXPECT_EQ(On(controller->dressbars), 0);

    controller->ChangeCostume(6);
    EXPECT_EQ(abby->currentCostume, 6);
    EXPECT_EQ(On(controller->dressUpSelectionMarkers), 6);
    // Someone else changes the look; choosing the worn costume again leaves it alone.
    abby->GetComponent<engine::SkeletonAnimation>()->SetSkins(std::vector<std::string>{"abby"});
    // Lights a second, wrong marker. Choosing costume 6 again must still leave marker 6 as the
    // only one lit, although the skins are not rebuilt.
    controller->dressUpSelectionMarkers[2]->SetActive(true);
    controller->ChangeCostume(6);
    // The skins set from outside are still there, which proves that the repeated choice did not
    // dress her again.
    EXPECT_EQ(Skel(abby).skins(), (std::vector<std::string>{"abby"}));
    EXPECT_EQ(On(controller->dressUpSelectionMarkers), 6);

    // Holdables go to the selected character; a number past the markers lights none.
    GameManager::selectedCharacterName = "Abby";
    controller->ChangeHoldable(3);
    EXPECT_EQ(abby->currentHoldable, 3);
    EXPECT_EQ(On(controller->holdablesSelectionMarkers), 3);
    // All markers are switched off, so the one for item 3 does not stay lit.
    controller->ChangeHoldable(42);
    EXPECT_EQ(On(controller->holdablesSelectionMarkers), -1);

    // The tab and its bar are switched by the same number and must agree.
    controller->EnableDressupCategory(2);
    EXPECT_EQ(On(controller->activeDressUpCategoryToggles), 2);
    EXPECT_EQ(On(controller->dressbars), 2);

    // Outside the salon the markers stay as they are.
    GameManager::sceneIsHairstyling = false;
    // The costume itself still changes to 1, while the marker remains on 6.
    controller->ChangeCostume(1);
    EXPECT_EQ(abby->currentCostume, 1);
    EXPECT_EQ(On(controller->dressUpSelectionMarkers), 6);
}

TEST_F(ClothesTest, PartsReplaceAndLeaveTheirAttachments) {
    DressUpLoader* abby = Character();
    abby->currentCostume = 3;  // the witch hat
    abby->FullDressUp();
    // Taken from the component directly, because Skel gives a const skeleton and AddToSkin has to
    // change it.
    engine::Skeleton& skeleton = *abby->GetComponent<engine::SkeletonAnimation>()->skeleton();
    auto hat = engine::Sprite::Create(engine::Texture::Solid(8, 8, {255, 0, 0, 255}));
    hat->name = "hat";
    Clothes custom;
    // The null entry stands for a part that was left unset; it must not keep the valid one beside
    // it from being shown.
    custom.parts = {hat, nullptr};
    custom.AddToSkin(skeleton, nullptr, "clothesPirateMale");
    EXPECT_EQ(Shown(abby, "Hat"), hat);  // the tricorn's slot, shown with the part
    // The worn costume is given the same part, so taking it off has to clear the slot that part
    // fills. Afterwards the index is -1 and there are no current clothes.
    abby->costumes[3]->parts = {hat};
    abby->RemoveClothes(Type::costume);
    EXPECT_EQ(Shown(abby, "Hat"), nullptr);
    EXPECT_EQ(abby->currentCostume, -1);
    EXPECT_EQ(abby->GetCurrentClothes(Type::costume), nullptr);
}

}  // namespace
