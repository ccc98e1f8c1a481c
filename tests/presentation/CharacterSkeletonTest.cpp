// The characters' skeletons as content: every animation the character player asks for,
// within its length, on each of the twelve; their hair's roots carried by their heads before
// the physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <utility>

#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterSkeleton.h"
#include "content/characters/CharacterTemplate.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/HairTemplates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/salon/state/CharacterRoster.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

// Registers the hair templates and the characters afresh after each reset, so that a test can
// instantiate a character by its resource path without relying on an earlier test.
class CharacterSkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        content::RegisterHairTemplates();
        content::RegisterCharacters();
    }
    void TearDown() override { testing_support::ResetEngine(); }
};

}  // namespace

TEST_F(CharacterSkeletonTest, TheLooksTableReadsAsWrittenWithTheRosterInItsOrder) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(content::CharacterLookProblems().empty()) << content::CharacterLookProblems().front();
    std::vector<std::string> names, voices = content::SoundBank::CharacterNames();
    for (const content::CharacterLook& look : content::CharacterLooks()) names.push_back(look.name);
    // Compared before sorting, because the order has to match the roster as well. The voices below
    // need only the same names, so both lists are sorted first; a missing, extra or doubled voice
    // still makes them differ.
    EXPECT_EQ(names, hairsalon::CharacterRoster::Names());
    std::sort(names.begin(), names.end());
    std::sort(voices.begin(), voices.end());
    EXPECT_EQ(voices, names);  // a voice each
}

TEST_F(CharacterSkeletonTest, EveryAnimationTheCharacterPlayerAsksForIsThereAndShort) {
    // Each pair is a base name and its highest number, counted from 1. A family that the player
    // asks for with a larger number needs its count raised here.
    const std::pair<const char*, int> families[] = {{"Idle", 10},     {"Brush", 3},  {"HairGrow", 3},
                                                    {"Scissors", 3},  {"Colors", 3}, {"Styling", 3},
                                                    {"HairDryer", 3}, {"Pose", 4},   {"ThankYou", 2}};
    ASSERT_EQ(content::CharacterLooks().size(), 12u);
    for (const content::CharacterLook& look : content::CharacterLooks()) {
        // The skeleton is registered under the look's name before Load asks for it by that name.
        content::RegisterCharacterSkeleton(look);
        auto data = SkeletonJson::Load(content::SkeletonName(look));
        ASSERT_TRUE(data) << look.name;
        for (auto [base, count] : families)
            for (int i = 1; i <= count; ++i) {
                // Numbers are padded to two digits: 9 gives Idle_09 and 10 gives Idle_10.
                const std::string name = std::string(base) + (i < 10 ? "_0" : "_") + std::to_string(i);
                const SkeletonClip* clip = data->FindClip(name);
                // An assertion that stops the test, since the clip is dereferenced right after.
                ASSERT_TRUE(clip) << look.name << " " << name;
                EXPECT_GE(clip->duration, 0.5f) << name;
                EXPECT_LE(clip->duration, 2.0f) << name;
                EXPECT_FALSE(clip->bones.empty()) << name;  // it moves
            }
        // The skin and bone lookups return an index, so a result of 0 counts as found and a
        // negative one as absent.
        for (const std::string& skin : {content::BaseSkin(look), std::string("handEmpty"), std::string("handFist")})
            EXPECT_GE(data->FindSkin(skin), 0) << look.name << " " << skin;
        for (const char* bone : {"body", "head", "earL", "earR", "armL", "armR", "handL", "handR", "eyeL", "eyeR", "mouth", "tail"})
            EXPECT_GE(data->FindBone(bone), 0) << look.name << " " << bone;
    }
}

TEST_F(CharacterSkeletonTest, HerHairRootsGoWhereHerHeadGoes) {
    Node* parent = Node::Create("CharactersParent");
    Node* abby = Resources::Instantiate("Characters/Abby", parent);
    ASSERT_TRUE(abby);
    abby->name = "Abby";
    // Gives the character's components a few frames to start, after which the resting loop is
    // showing and the hair bodies can be read.
    testing_support::StepFrames(3);
    auto* anim = abby->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(anim && anim->valid());
    EXPECT_EQ(anim->AnimationName(), "Idle_01");
    Node* pool = abby->FindChild("HeadBone/HairPool");
    ASSERT_TRUE(pool && pool->childCount() > 0);
    Node* root = pool->GetChild(0)->FindChild("Root");
    ASSERT_TRUE(root);
    auto* body = root->GetComponent<RigidBody2D>();
    ASSERT_TRUE(body);
    // A copy taken while she rests, to measure the drop of the body against later.
    const Vec2 before = body->position();
    // The bow lowers the head by about a third of a unit.
    abby->GetComponent<hairsalon::DynamicAnimationsController>()->Play("ThankYou", 1, 1, true);
    // The range of 1 to 1 fixes the choice to ThankYou_01, so the same bow is measured on every
    // run. Thirty frames give half a second for the head to come down.
    testing_support::StepFrames(30);
    const Vec3 node = root->transform().position();
    // The root's body is where its node is: the head moved it before the step.
    EXPECT_NEAR(body->position().x, node.x, 0.05f);
    // The tolerance of 0.05 is smaller than the drop of 0.2 required below, so a body left at its
    // old height while its node went down could not pass both checks.
    EXPECT_NEAR(body->position().y, node.y, 0.05f);
    EXPECT_LT(body->position().y, before.y - 0.2f);
    // Face and nose anchors follow the head too.
    EXPECT_LT(abby->FindChild("Face")->transform().position().y, 1.9f - 0.2f);
}
