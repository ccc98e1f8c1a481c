// Salon themes: the random pick by reached tile, the rules of applying a theme to an
// object, the quest's theme, the music per theme and the alien background's drift.
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <string>

#include "audio/AudioFrames.h"
#include "content/dev/ThemeAuthoringKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/presentation/SoundsController.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/ScrollingBackground.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/ThemeSelectionController.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using Theme = ThemeController::Theme;

namespace {

// Gives each test a player record to read the reached tile and stored theme from, and to see what
// was written back.
class ThemesTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        engine::World::Batch batch;
        player = Node::Create("PlayerController")->AddComponent<PlayerController>();
    }

    // A controller made now; it starts on the next frame.
    ThemeController* MakeController(int storedTheme) {
        // Stored before the controller exists, because the controller takes its theme from the
        // record when it starts.
        player->player.selectedTheme = storedTheme;
        return Node::Create("ThemeController")->AddComponent<ThemeController>();
    }

    // The colour does not matter: tests compare the sprite's pointer or its size.
    static std::shared_ptr<engine::Sprite> Picture(int w, int h) {
        return engine::Sprite::Create(engine::Texture::Solid(w, h, {255, 0, 0, 255}));
    }

    PlayerController* player = nullptr;
};

TEST_F(ThemesTest, RandomThemeStaysWithinTheReachedThemes) {
    struct Case {
        int tileReached;
        std::set<int> allowed;
    };
    // A theme opens every three tiles, so the highest one allowed is tileReached / 3: tile 2 still
    // gives 0, tile 3 gives 1 and tile 20 gives 6. Tile 9999 would give 3333 and is held to 6, the
    // last theme.
    const Case cases[] = {{0, {0}}, {1, {0}}, {2, {0}}, {3, {0, 1}}, {5, {0, 1}}, {20, {0, 1, 2, 3, 4, 5, 6}},
                          {9999, {0, 1, 2, 3, 4, 5, 6}}};
    // A fixed seed makes the picks the same on each run. With 400 even picks among at most seven
    // themes, missing one is practically impossible, so the sets can be compared exactly.
    engine::Random::Seed(7);
    for (const Case& c : cases) {
        player->player.tileReached = c.tileReached;
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            ThemeSelectionController::SelectRandomTheme();
            seen.insert(player->player.selectedTheme);
        }
        // Every allowed theme comes up, and nothing else.
        EXPECT_EQ(seen, c.allowed) << "tile " << c.tileReached;
    }
}

TEST_F(ThemesTest, RunThemeWinsOverTheRandomPick) {
    // At tile 0 the random pick can give nothing but theme 0, so a 3 can come from nowhere but
    // this setting.
    ThemeController::themeForRun = static_cast<int>(Theme::pirate);
    player->player.tileReached = 0;
    ThemeSelectionController::SelectRandomTheme();
    EXPECT_EQ(player->player.selectedTheme, 3);
}

TEST_F(ThemesTest, ApplyingAThemeFollowsItsRules) {
    struct Case {
        const char* what;
        bool startsActive, hide, doNotEnable;
        bool activeAfter;
    };
    // Hide comes first and switches the object off whatever else is set. Next, doNotEnable leaves
    // the object as it was, on or off. With neither flag, the theme switches it on.
    const Case cases[] = {{"hide beats doNotEnable", true, true, true, false},
                          {"hide switches off", true, true, false, false},
                          {"doNotEnable leaves off", false, false, true, false},
                          {"doNotEnable leaves on", true, false, true, true},
                          {"plain switches on", false, false, false, true}};
    ThemeController* controller = MakeController(0);
    std::vector<Node*> nodes;
    for (const Case& c : cases) {
        Node* n = Node::Create(c.what);
        n->AddComponent<engine::SpriteRenderer>();
        auto* p = n->AddComponent<ThemeProperties>();
        p->witchTheme.hide = c.hide;
        p->witchTheme.doNotEnable = c.doNotEnable;
        // Two of the objects are off before the theme is applied. The controller must find those
        // too, or "plain switches on" could not work and the count below would fall short.
        n->SetActive(c.startsActive);
        nodes.push_back(n);
    }
    controller->ChangeTheme(static_cast<int>(Theme::witch));
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->activeSelf(), cases[i].activeAfter) << cases[i].what;
    EXPECT_EQ(controller->themedObjects().size(), nodes.size());

    // A scene sprite: picture, rename, local position, world rotation, scale, animator bools.
    Node* parent = Node::Create("Turned");
    // The turned parent tells local values from world ones. The theme's 90 degrees are meant in
    // the world, so the lamp needs a local angle of 60; written as a local angle, they would show
    // up as 120.
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    Node* lamp = Node::Create("Lamp", parent);
    auto* renderer = lamp->AddComponent<engine::SpriteRenderer>();
    auto* animator = lamp->AddComponent<engine::Animator>();
    // Stands for the look of an earlier theme. It must be cleared when the new one is applied, or
    // two looks would be on at once.
    animator->SetBool("Urban", true);
    // The transition waits for a bool with the name that the royal theme gives the lamp, since the
    // object's new name is also the bool that gets set.
    animator->AddTransition({"", "Swing", {{engine::AnimatorCondition::Kind::BoolTrue, "Chandelier"}}});
    auto* props = lamp->AddComponent<ThemeProperties>();
    auto picture = Picture(8, 4);
    // Filled by position: picture, position, rotation, scale, the two switches and the object's
    // name. Reordering the struct's fields would change what this sets.
    props->royalTheme = {picture, {1, 2, 3}, {0, 0, 90}, {2, 2, 1}, false, false, "Chandelier"};
    controller->ChangeTheme(static_cast<int>(Theme::royal));
    EXPECT_EQ(lamp->name, "Chandelier");
    EXPECT_EQ(renderer->sprite, picture);
    EXPECT_EQ(lamp->transform().localPosition(), (engine::Vec3{1, 2, 3}));
    // Compared with a tolerance, because the angle passes through the parent's rotation; position
    // and scale are stored as given and compare exactly.
    EXPECT_NEAR(lamp->transform().eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(lamp->transform().localScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_FALSE(animator->GetBool("Urban"));
    EXPECT_TRUE(animator->GetBool("Chandelier"));
}

TEST_F(ThemesTest, UiElementTakesOnlyXAndYAndThePicturesNativeSize) {
    ThemeController* controller = MakeController(0);
    Node* badge = Node::Create("Badge");
    auto* rect = badge->AddComponent<engine::RectTransform>();
    auto* image = badge->AddComponent<engine::Image>();
    // The depth of 7 must outlast the theme, whose own z of 500 is there to show up if it were
    // used by mistake.
    badge->transform().SetLocalPosition({0, 0, 7});
    auto* props = badge->AddComponent<ThemeProperties>();
    auto picture = Picture(64, 32);
    props->mermaidTheme.sprite = picture;
    props->mermaidTheme.position = {40, -20, 500};
    controller->ChangeTheme(static_cast<int>(Theme::mermaid));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{40, -20}));
    EXPECT_EQ(rect->anchoredPosition3D().z, 7);
    EXPECT_EQ(image->activeSprite(), picture);
    // The size comes from the picture's 64 by 32 pixels, as the theme itself gives none.
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{64, 32}));
}

// A themed UI image whose theme has no picture keeps its own; its own comes back after a theme
// that had one.
TEST_F(ThemesTest, AThemeWithoutAPictureLeavesTheImagesOwn) {
    ThemeController* controller = MakeController(0);
    Node* badge = Node::Create("Badge");
    badge->AddComponent<engine::RectTransform>();
    auto* image = badge->AddComponent<engine::Image>();
    // Different sizes and separate objects, so a mix-up of the two cannot pass.
    auto own = Picture(16, 16), witch = Picture(32, 8);
    // The theme's picture must be laid over this one without replacing it for good, or the royal
    // theme further down would have nothing to go back to.
    image->sprite = own;
    auto* props = badge->AddComponent<ThemeProperties>();
    props->witchTheme.sprite = witch;
    controller->ChangeTheme(static_cast<int>(Theme::urban));
    EXPECT_EQ(image->activeSprite(), own);
    controller->ChangeTheme(static_cast<int>(Theme::witch));
    EXPECT_EQ(image->activeSprite(), witch);
    // Royal has no picture either, but unlike urban above it follows a theme that had one, so here
    // the witch picture has to be taken away again.
    controller->ChangeTheme(static_cast<int>(Theme::royal));
    EXPECT_EQ(image->activeSprite(), own);
}

TEST_F(ThemesTest, CapturedLookIsWhatTheThemeAppliesAgain) {
    ThemeController* controller = MakeController(0);
    Node* shelf = Node::Create("Shelf");
    auto* renderer = shelf->AddComponent<engine::SpriteRenderer>();
    auto* props = shelf->AddComponent<ThemeProperties>();
    // Capturing a visible shelf must clear this flag; if it stayed, the theme would hide what was
    // just captured.
    props->pirateTheme.hide = true;
    renderer->sprite = Picture(4, 4);
    shelf->transform().SetLocalPosition({3, 1, 0});
    shelf->transform().SetLocalScale({1.5f, 1.5f, 1});
    // Copies the shelf's present picture, place, scale and name into the pirate theme's entry, and
    // ChangeTheme reads them back from there.
    props->CollectThemesData(Theme::pirate);
    EXPECT_FALSE(props->pirateTheme.hide);
    EXPECT_EQ(props->pirateTheme.objectName, "Shelf");
    // Moved away and switched off after the capture, so the checks below can pass only if the
    // theme puts the captured values back.
    shelf->transform().SetLocalPosition({0, 0, 0});
    shelf->SetActive(false);
    controller->ChangeTheme(static_cast<int>(Theme::pirate));
    EXPECT_TRUE(shelf->activeSelf());
    EXPECT_EQ(shelf->transform().localPosition(), (engine::Vec3{3, 1, 0}));
    EXPECT_EQ(shelf->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
}

TEST_F(ThemesTest, AuthoringKeysTakeAThemeAndCaptureOnlyWhenAuthoring) {
    ThemeController* controller = MakeController(0);
    Node* selection = Node::Create("ThemeSelection");
    selection->AddComponent<ThemeSelectionController>();
    selection->AddComponent<content::ThemeAuthoringKeys>();
    Node* lamp = Node::Create("Lamp");
    lamp->AddComponent<engine::SpriteRenderer>();
    auto* props = lamp->AddComponent<ThemeProperties>();
    // Gives the royal theme a visible effect, so the test can tell that pressing the key applied
    // the theme and did not just store its number.
    props->royalTheme.hide = true;
    // Lets the new components start before a key arrives.
    testing_support::StepFrame();
    engine::Input::QueueKey("3");
    testing_support::StepFrame();
    EXPECT_EQ(controller->selectedTheme, Theme::urban);  // not without --authoring

    DataManager::SetAuthoringEnvironment(true);
    // Keys count from 1 and themes from 0, so "3" picks theme 2, royal. The same key did nothing a
    // moment ago, which leaves the authoring switch as the one difference.
    engine::Input::QueueKey("3");
    testing_support::StepFrame();
    EXPECT_EQ(controller->selectedTheme, Theme::royal);
    // The choice also goes into the player's record, not just the controller.
    EXPECT_EQ(player->player.selectedTheme, 2);
    EXPECT_FALSE(lamp->activeSelf());
    // Placed by hand and captured: the royal salon shows it there from now on.
    lamp->SetActive(true);
    // K captures into the theme that is selected now, so this new place goes into royalTheme, and
    // its hide flag is cleared because the lamp is on again.
    lamp->transform().SetLocalPosition({2, 2, 0});
    engine::Input::QueueKey("K");
    testing_support::StepFrame();
    EXPECT_FALSE(props->royalTheme.hide);
    EXPECT_EQ(props->royalTheme.position, (engine::Vec3{2, 2, 0}));
    // The switch is static and would carry over into later tests.
    DataManager::SetAuthoringEnvironment(false);
}

TEST_F(ThemesTest, QuestThemeOpensTheSalonAndIsStored) {
    // A quest counts as running while this name is not empty; questTheme is used only then.
    GameManager::currentQuest = "Royal_1";
    GameManager::questTheme = static_cast<int>(Theme::royal);
    // The stored theme, the run's theme and the quest's are three different ones, so the result
    // shows which of them won.
    ThemeController* controller = MakeController(static_cast<int>(Theme::pirate));
    ThemeController::themeForRun = static_cast<int>(Theme::witch);  // a quest's theme wins even so
    testing_support::StepFrame();
    EXPECT_EQ(controller->selectedTheme, Theme::royal);
    EXPECT_EQ(player->player.selectedTheme, static_cast<int>(Theme::royal));

    // Outside a quest the stored theme is kept (an out-of-range one reads as urban).
    GameManager::currentQuest.clear();
    // -1 means no theme is forced for the run. Left at witch, it would hide what happens to the
    // stored 99.
    ThemeController::themeForRun = -1;
    // The first controller goes before the second is made, so that two do not act on the same
    // record.
    engine::DestroyImmediate(&controller->node());
    ThemeController* again = MakeController(99);
    testing_support::StepFrame();
    EXPECT_EQ(again->selectedTheme, Theme::urban);
}

TEST_F(ThemesTest, OnlyTheAlienThemeScrollsTheBackground) {
    for (int theme = 0; theme < ThemeController::THEME_COUNT; ++theme) {
        ThemeController* controller = MakeController(theme);
        Node* view = Node::Create("SpaceView");
        view->transform().SetLocalScale({0.4f, 0.4f, 1});
        // Two images side by side, the left one a step before the view's centre and the right one
        // on it. At a scale of 0.4 a step of 50.3 is 20.12 units in the world.
        for (float x : {-ScrollingBackground::STEP, 0.0f}) Node::Create("Image", view)->transform().SetLocalPosition({x, 0, 0});
        auto* scroll = view->AddComponent<ScrollingBackground>();
        scroll->scrollSpeed = 0.5f;
        scroll->themeController = controller;
        testing_support::StepFrames(60);
        const bool alien = theme == static_cast<int>(Theme::alien);
        if (!alien) {
            // An exact 0, because under the other themes the view must not move at all.
            EXPECT_EQ(view->transform().position().x, 0) << ThemeController::THEME_NAMES[theme];
        } else {
            // 30 units moved: the left image (at -20.12 world) passed 0 once and the right one
            // went round to its left, a step away.
            EXPECT_NEAR(view->transform().position().x, 30, 1e-3);
            // After 30 units the first image stands at 30 - 20.12 = 9.88 and the second at 30. The
            // second then goes one step to the left of the first, to -10.24, and so the two
            // indices swap.
            EXPECT_EQ(scroll->leftIndex, 1);
            EXPECT_EQ(scroll->rightIndex, 0);
            // One step left of the first image, which still has the local place -STEP, is -2 *
            // STEP.
            EXPECT_NEAR(view->GetChild(1)->transform().localPosition().x, -2 * ScrollingBackground::STEP, 1e-3);
        }
        // The scroll component holds a plain pointer to the controller, so the view is destroyed
        // first. Both must be gone before the next theme's pair is made.
        engine::DestroyImmediate(view);
        engine::DestroyImmediate(&controller->node());
    }
}

// After a wrap, leaving the alien theme and coming back places the view anew: an image covers
// the view's centre again at once, not after another 14 s of drifting.
TEST_F(ThemesTest, TheSpaceViewIsFullAgainWhenTheAlienThemeComesBack) {
    ThemeController* controller = MakeController(static_cast<int>(Theme::alien));
    Node* view = Node::Create("SpaceView");
    auto* themed = view->AddComponent<ThemeProperties>();
    for (int i = 0; i < ThemeController::THEME_COUNT; ++i) {
        // Field returns a reference, so this writes into the component itself. Each theme but
        // alien hides the view.
        themed->Field(static_cast<Theme>(i)).hide = i != static_cast<int>(Theme::alien);
        // Applying a theme also sets its scale, so each entry repeats the 0.4 that the drift's
        // numbers depend on.
        themed->Field(static_cast<Theme>(i)).scale = {0.4f, 0.4f, 1};
    }
    for (float x : {-ScrollingBackground::STEP, 0.0f}) Node::Create("Image", view)->transform().SetLocalPosition({x, 0, 0});
    auto* scroll = view->AddComponent<ScrollingBackground>();
    scroll->scrollSpeed = 0.5f;
    scroll->themeController = controller;
    testing_support::StepFrames(60);  // one wrap, as above
    ASSERT_EQ(scroll->leftIndex, 1);
    // Urban switches the view off in the middle of its drift, with the images already swapped.
    controller->ChangeTheme(static_cast<int>(Theme::urban));
    testing_support::StepFrames(3);
    controller->ChangeTheme(static_cast<int>(Theme::alien));
    // Just one frame, so the view has to be placed anew on return; drifting could not cover a gap
    // in that time.
    testing_support::StepFrame();
    // Each image is one step wide (20.12 world units here) about its place; one holds x = 0.
    bool covered = false;
    // An image covers x = 0 if its centre is less than half its width away, which is 50.3 * 0.4 /
    // 2 = 10.06 units.
    for (int i = 0; i < view->childCount(); ++i)
        covered |= std::abs(view->GetChild(i)->transform().position().x) < ScrollingBackground::STEP * 0.4f / 2;
    EXPECT_TRUE(covered) << view->GetChild(0)->transform().position().x << ", "
                         << view->GetChild(1)->transform().position().x;
}

TEST_F(ThemesTest, MusicFollowsTheTheme) {
    Node* tracks = Node::Create("SoundTracks");
    // One source per theme's track plus the urban ambience, each on a node with the name by which
    // SoundsController is asked for it.
    std::vector<std::string> names = {ThemeController::AMBIENCE_URBAN};
    for (const char* t : ThemeController::SOUND_TRACKS) names.push_back(std::string("Hairstyling") + t);
    for (const std::string& n : names) {
        auto* s = Node::Create(n, tracks)->AddComponent<engine::AudioSource>();
        s->SetClip(audio_testing::ConstantClip(n, 4.0));
        // Looped, so a track cannot run out by itself and a silent one was not started or was
        // stopped.
        s->SetLoop(true);
    }
    {
        // The parent of the tracks is assigned while the batch is still open, and the batch closes
        // before the first theme is tried.
        engine::World::Batch batch;
        Node::Create("SoundsController")->AddComponent<SoundsController>()->soundTracksParent = tracks;
    }
    for (int theme = 0; theme < ThemeController::THEME_COUNT; ++theme) {
        // Silences what the previous theme started; otherwise its tracks would be counted for this
        // one.
        for (int i = 0; i < tracks->childCount(); ++i) tracks->GetChild(i)->GetComponent<engine::AudioSource>()->Stop();
        ThemeController* controller = MakeController(theme);
        // The controller starts the music on its first frame, not when it is made.
        testing_support::StepFrame();
        std::set<std::string> playing;
        for (const std::string& n : names)
            if (SoundsController::Instance()->GetAudioSource(n)->isPlaying()) playing.insert(n);
        std::set<std::string> expected = {std::string("Hairstyling") + ThemeController::SOUND_TRACKS[theme]};
        // Urban is the one theme with two sounds, its track and the ambience.
        if (theme == 0) expected.insert(ThemeController::AMBIENCE_URBAN);
        // Comparing whole sets also catches a track that plays when it should not.
        EXPECT_EQ(playing, expected) << ThemeController::THEME_NAMES[theme];
        engine::DestroyImmediate(&controller->node());
    }
}

}  // namespace
