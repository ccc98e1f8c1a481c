/*
 * Runs the game's scene switching, saving and prompts frame by frame on nearly empty scenes. A
 * "Boot" scene creates the persistent objects (GameManager, the loading overlay with
 * ScenesManagement, PlayerController), which must outlive the later loads because the tests reach
 * them through their instances. LoadSceneNow puts a test at its starting point at once, while
 * LoadAnySceneAsync takes the path through the overlay and needs frames to be stepped.
 * GameManager's state is static and the saved data is shared, so a test sets the values it depends
 * on itself, and often after a load, since loading resets some of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/LoadingOverlay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/Loader.h"
#include "src/salon/ReviewController.h"
#include "src/salon/ScenesLoaderWrapper.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {
// The persistent objects the first scene holds, and a handful of plain scenes.
class GameFlowTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // Needs the temporary folder from the line above, and comes before the boot scene so that
        // the objects created there find the store ready.
        SavedData::Init();
        for (const char* name : {"Pellimo_Intro", "MainMenuScene", "MainMenuScene2", "HairstylingScene",
                                 "ProgressScene", "GalleryScene", "PhotoEditingScene"})
            engine::SceneManager::Register(name, [](engine::Scene& s) { s.CreateNode("content"); });
        // BuildOverlay is virtual and this runs after construction, so a derived fixture's overlay
        // is the one built.
        engine::SceneManager::Register("Boot", [this](engine::Scene& s) {
            s.CreateNode("GameManager")->AddComponent<GameManager>();
            BuildOverlay(s);
            s.CreateNode("PlayerController")->AddComponent<PlayerController>();
        });
        engine::SceneManager::LoadSceneNow("Boot");
        // Collects the keyword of each ad request in order; a test clears the list before the
        // switch it looks at.
        AdServices::SetRequestObserver([this](const AdLocationKeyword& k) { adRequests.push_back(k.getKeyword()); });
    }
    void TearDown() override {
        // The observer captures this fixture, so it must be gone before the fixture is.
        AdServices::SetRequestObserver(nullptr);
        testing_support::ResetEngine();
        TempFolder::TearDown();
    }
    // A bare overlay: an animator that only records what it is told.
    virtual void BuildOverlay(engine::Scene& s) {
        Node* overlay = s.CreateNode("LoadingOverlay");
        overlay->AddComponent<engine::Animator>()->AddState("Idle");
        overlay->AddComponent<ScenesManagement>();
    }
    static engine::Animator& Overlay() { return *ScenesManagement::Instance()->animator; }
    // Every scene a switch can lead to, each with a scene to leave for it.
    static constexpr std::pair<const char*, const char*> kDestinations[] = {
        {"Pellimo_Intro", "GalleryScene"},     {"MainMenuScene", "HairstylingScene"},
        {"MainMenuScene2", "ProgressScene"},   {"HairstylingScene", "MainMenuScene2"},
        {"ProgressScene", "HairstylingScene"}, {"GalleryScene", "HairstylingScene"},
        {"PhotoEditingScene", "GalleryScene"},
    };
    // Loads a scene as the buttons do and runs until it is in (at most `limit` frames).
    int SwitchTo(const std::string& name, int limit = 1200) {
        // The wait below ends as soon as the named scene is active, so the switch has to start
        // from a different scene; otherwise it would return 1 before anything had loaded.
        ScenesManagement::Instance()->LoadAnySceneAsync(name);
        for (int f = 1; f <= limit; ++f) {
            StepFrame();
            if (engine::SceneManager::ActiveScene().name() == name) return f;
        }
        // No frame count can be negative, so callers check for a result above 0.
        return -1;
    }
    std::vector<std::string> adRequests;
};

// The game's own overlay, curtain and all.
class GameFlowWithOverlayTest : public GameFlowTest {
protected:
    void BuildOverlay(engine::Scene& s) override { content::BuildLoadingOverlay(s); }
};
}  // namespace

// Loads six scenes one after another and checks that the flag of the new one is set and that of
// the scene before it is cleared.
TEST_F(GameFlowTest, SceneFlagsFollowTheLoadedScene) {
    struct Case {
        const char* scene;
        bool* flag;
    };
    for (Case k : {Case{"HairstylingScene", &GameManager::sceneIsHairstyling},
                   Case{"MainMenuScene2", &GameManager::sceneIsMainMenu},
                   Case{"ProgressScene", &GameManager::sceneIsProgress},
                   Case{"GalleryScene", &GameManager::sceneIsGallery},
                   Case{"PhotoEditingScene", &GameManager::sceneIsPhotoEditing},
                   Case{"Pellimo_Intro", &GameManager::sceneIsPellimo}}) {
        engine::SceneManager::LoadSceneNow(k.scene);
        // Each flag adds 1 when set, so a sum of 1 together with the scene's own flag means the
        // other five are off.
        int set = GameManager::sceneIsHairstyling + GameManager::sceneIsMainMenu + GameManager::sceneIsProgress +
                  GameManager::sceneIsGallery + GameManager::sceneIsPhotoEditing + GameManager::sceneIsPellimo;
        EXPECT_TRUE(*k.flag) << k.scene;
        EXPECT_EQ(set, 1) << k.scene;
    }
    // The persistent objects survived every switch, one of each.
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(PlayerController::Instance(), nullptr);
}

// What a load resets depends on the scene: the map clears the quest but keeps the selected quest
// info, and the salon does the reverse. Values are set again between loads so that each check sees
// the effect of the load just before it.
TEST_F(GameFlowTest, PerSceneStateIsResetOnLoad) {
    GameManager::questInfoSelected = 3;
    GameManager::currentQuest = "Witch_1";
    GameManager::canShowInterstitial = false;
    engine::SceneManager::LoadSceneNow("ProgressScene");
    EXPECT_EQ(GameManager::questInfoSelected, 3);
    EXPECT_TRUE(GameManager::currentQuest.empty());
    // Set to false above; loading the map allows interstitials again.
    EXPECT_TRUE(GameManager::canShowInterstitial);
    GameManager::currentQuest = "Witch_1";
    engine::SceneManager::LoadSceneNow("HairstylingScene");
    EXPECT_EQ(GameManager::questInfoSelected, -1);
    EXPECT_EQ(GameManager::currentQuest, "Witch_1");
    GameManager::photoshootSelected = false;
    engine::SceneManager::LoadSceneNow("PhotoEditingScene");
    EXPECT_TRUE(GameManager::photoshootSelected);
    engine::SceneManager::LoadSceneNow("ProgressScene");
    EXPECT_FALSE(GameManager::photoshootSelected);
    // Only the store is changed here, so a 4 in GameManager must have been read from it during the
    // load.
    SavedData::SetInt("tutorial_state", 4);
    engine::SceneManager::LoadSceneNow("MainMenuScene");
    EXPECT_EQ(GameManager::tutorialState, 4);
}

// The flags stay set from one round to the next, so "Dressup" must also clear what "Hairstyling"
// set. An unknown name and an empty one leave all three off.
TEST_F(GameFlowTest, StartingActionsAreExclusive) {
    for (const char* action : {"Hairstyling", "Dressup", "Photoshoot", "Other", ""}) {
        GameManager::SelectStartingAction(action);
        std::string a = action;
        EXPECT_EQ(GameManager::hairstylingIsSelected, a == "Hairstyling");
        EXPECT_EQ(GameManager::dressupSelected, a == "Dressup");
        EXPECT_EQ(GameManager::photoshootSelected, a == "Photoshoot");
    }
}

// The game state saves what fills its save points: in the points' order, then the store.
TEST_F(GameFlowTest, SavePointsSaveInTheirOrderThenTheStore) {
    using Point = GameManager::SavePoint;
    using Occasion = GameManager::SaveOccasion;
    struct Owner : engine::Component {};
    std::vector<std::string> saved;
    auto fill = [&saved](Point point, const char* name) {
        auto* owner = Node::Create(name)->AddComponent<Owner>();
        // The owner ties the callback to a component's life: the point is emptied when that
        // component ends. The callback holds a reference to the local list, so it must not run
        // once this test is over.
        GameManager::FillSavePoint(point, *owner, [&saved, name](Occasion o) {
            saved.push_back(std::string(name) + (o == Occasion::Leaving ? " leaving" : ""));
            // Kept only when the store saves after the point.
            SavedData::SetInt(std::string("saved_") + name, 1);
        });
        return owner;
    };
    // The points are filled in another order than they are saved in, so the result cannot simply
    // be the order of filling.
    Owner* player = fill(Point::Player, "player");  // in place of the boot scene's player record
    Owner* foam = fill(Point::Foam, "foam");
    fill(Point::Hair, "hair");
    fill(Point::Accessories, "accessories");
    GameManager::SaveAllData();
    EXPECT_EQ(saved, (std::vector<std::string>{"hair", "accessories", "foam", "player"}));
    // The value is set inside the last point's callback, so it reaches the file only if the store
    // is written after all the points.
    EXPECT_NE(engine::FileSystem::ReadText(data + "/" + SavedData::SAVED_DATA_FILE).find("saved_player"),
              std::string::npos);
    saved.clear();
    GameManager::SaveOnLeaving();
    GameManager::SaveQuestData();
    GameManager::SaveGalleryData();
    // Leaving has an order of its own, player first, and passes over the accessories. The quest
    // and gallery saves each save just the player, as an ordinary save; that gives the last two
    // entries.
    EXPECT_EQ(saved, (std::vector<std::string>{"player leaving", "hair leaving", "foam leaving", "player", "player"}));

    // Another owner's clear leaves a point as it is; its own clear or its end empties it.
    saved.clear();
    // The player does not own the hair point, so this must change nothing; the next line clears
    // the foam through its real owner.
    GameManager::ClearSavePoint(Point::Hair, *player);
    GameManager::ClearSavePoint(Point::Foam, *foam);
    // Ends the component at once, which has to empty its point; a callback left behind would still
    // add "player" below.
    engine::DestroyImmediate(&player->node());
    GameManager::SaveAllData();
    EXPECT_EQ(saved, (std::vector<std::string>{"hair", "accessories"}));
}

// Counts frames at 60 a second: one for the delay, 90 for the show, then 120 for the bar to run
// from 0 to 1. The scene is ready long before that, yet it may become active only when the bar is
// full.
TEST_F(GameFlowTest, AFastLoadAnimatesToOneAfterTheShowThenActivates) {
    engine::SceneManager::LoadSceneNow("MainMenuScene");
    ScenesManagement::Instance()->LoadAnySceneAsync("GalleryScene");
    StepFrame();  // the request's one-frame delay; the overlay starts to show
    EXPECT_TRUE(GameManager::pauseExecution);
    StepFrames(89);  // the rest of the 1.5 s show
    EXPECT_FLOAT_EQ(Overlay().GetFloat("Progress"), 0.0f);
    StepFrame();
    // 60 of the 120 frames give 0.5; the tolerance of 0.03 allows for a frame or two of offset at
    // the start.
    StepFrames(60);  // one second into the 2 s animation to the real progress
    EXPECT_NEAR(Overlay().GetFloat("Progress"), 0.5f, 0.03f);
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "MainMenuScene");
    // With the 60 above this makes 122 frames, just past the end of the animation.
    StepFrames(62);
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "GalleryScene");
    EXPECT_FALSE(GameManager::pauseExecution);
    EXPECT_FALSE(ScenesManagement::Instance()->sceneIsBeingLoaded);
}

TEST_F(GameFlowTest, ASlowLoadCreepsToSevenTenthsAndASecondRequestIsIgnored) {
    // So many stages keep the load unfinished through all the samples below, which end about 1,300
    // frames after the request.
    std::vector<engine::SceneManager::Builder> steps(3000, [](engine::Scene&) {});
    engine::SceneManager::RegisterStaged("SlowScene", steps);
    engine::SceneManager::LoadSceneNow("MainMenuScene");
    ScenesManagement::Instance()->LoadAnySceneAsync("SlowScene");
    // The delay and the show are over, so the load is under way when the second request arrives.
    StepFrames(2 + 90);
    ScenesManagement::Instance()->LoadAnySceneAsync("GalleryScene");  // dropped
    std::vector<float> atStepEnds;
    for (int i = 0; i < 8; ++i) {
        StepFrames(150);
        atStepEnds.push_back(Overlay().GetFloat("Progress"));
    }
    // Each sample is 150 frames, or 2.5 s, after the last and one tenth higher: 0.1 after the
    // first, 0.7 after the seventh.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(atStepEnds[static_cast<size_t>(i)], 0.1f * (i + 1), 0.02f) << i;
    EXPECT_NEAR(atStepEnds[7], 0.7f, 0.02f);  // holds until the real progress reaches 0.7
    int frames = 0;
    // The limit turns a load that never finishes into a failed check instead of an endless loop.
    while (engine::SceneManager::ActiveScene().name() != "SlowScene" && frames < 4000) {
        StepFrame();
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "SlowScene");
    StepFrames(5);
    EXPECT_NE(engine::SceneManager::ActiveScene().name(), "GalleryScene");
}

// The request needs both a tutorial state of at least 3 and permission: state 2 fails the first
// condition, and state 5 without permission fails the second.
TEST_F(GameFlowTest, LeavingTheSalonRequestsAnInterstitialOnlyWhenAllowed) {
    struct Case {
        int tutorial;
        bool canShow;
        bool expected;
    };
    std::vector<int> frames;
    for (Case k : {Case{2, true, false}, Case{3, true, true}, Case{5, false, false}}) {
        adRequests.clear();
        // Stored before the load, because loading a scene can take the tutorial state from the
        // store.
        SavedData::SetInt("tutorial_state", k.tutorial);
        engine::SceneManager::LoadSceneNow("HairstylingScene");
        // Set after the load, so that a reset during loading cannot undo it.
        GameManager::canShowInterstitial = k.canShow;
        frames.push_back(SwitchTo("ProgressScene"));
        ASSERT_GT(frames.back(), 0);
        // Compares the whole list, so exactly one request with this keyword counts as expected.
        EXPECT_EQ(adRequests == std::vector<std::string>{"branch_start_end"}, k.expected) << k.tutorial;
    }
    // No network serves ads: the request is answered "no ad" at once and costs the switch no frame.
    // (The first switch of a run is slower for reasons of its own, so two later ones are compared.)
    EXPECT_EQ(frames[1], frames[2]);
    adRequests.clear();
    engine::SceneManager::LoadSceneNow("MainMenuScene");
    // The other direction: entering the salon from the menu requests nothing.
    ASSERT_GT(SwitchTo("HairstylingScene"), 0);
    EXPECT_TRUE(adRequests.empty());
}

TEST_F(GameFlowTest, TutorialStateOnLeavingForTheMapAndTheMainMenuChoice) {
    // States 0 and 1 go back to 0, so that part starts over; 2 and above jump to 5, the state that
    // leads to the second main menu below.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 5}, {3, 5}, {4, 5}, {5, 5}})
        EXPECT_EQ(ScenesLoaderWrapper::NextTutorialState(from), to) << from;
    GameManager::tutorialState = 4;
    engine::SceneManager::LoadSceneNow("HairstylingScene");
    // Set again because the load may have replaced it with the stored state.
    GameManager::tutorialState = 4;
    Node::Create("wrapper")->AddComponent<ScenesLoaderWrapper>()->LoadNextScene();
    // The default of -1 tells a state that was never saved from a real one.
    EXPECT_EQ(SavedData::GetInt("tutorial_state", -1), 5);
    EXPECT_EQ(Loader::MainMenuFor(5), "MainMenuScene2");
    EXPECT_EQ(Loader::MainMenuFor(4), "MainMenuScene");
}

// Each round loads the menu three times and counts how often the panel opens. The rounds that must
// show nothing come first, because a showing is remembered in "app_rated" and would keep later
// rounds at 0 whatever their conditions.
TEST_F(GameFlowTest, TheRatePromptShowsOnceAtTileFourOnPhones) {
    auto showings = [&] {
        int shown = 0;
        for (int run = 0; run < 3; ++run) {
            engine::SceneManager::LoadSceneNow("MainMenuScene");
            Node* panel = Node::Create("RatePanel");
            auto* tweens = panel->AddComponent<TweenAnimator>();
            // Two states are needed, as the prompt opens by moving the panel to state 1, which is
            // what gets counted.
            tweens->data.resize(2);
            tweens->data[1].changeScale = true;
            tweens->data[1].scale = {2, 2, 2};
            // The panel is handed over before the frame is stepped, so the controller has it when
            // it decides.
            Node::Create("Review")->AddComponent<ReviewController>()->ratePanel = tweens;
            StepFrame();
            shown += tweens->GetCurrentTweenState() == 1;
        }
        return shown;
    };
    PlayerController::Instance()->player.tileReached = 4;
    EXPECT_EQ(showings(), 0);  // the desktop has no store page to rate on
    EXPECT_EQ(SavedData::GetInt("app_rated", 0), 0);
    engine::Device::SetPlatform("Android");
    PlayerController::Instance()->player.tileReached = 3;
    EXPECT_EQ(showings(), 0);
    PlayerController::Instance()->player.tileReached = 4;
    // Three visits, one showing: the first sets "app_rated" and the other two find it set.
    EXPECT_EQ(showings(), 1);
    EXPECT_EQ(SavedData::GetInt("app_rated", 0), 1);
}

// A missing "Hide" would leave the overlay over the new scene, and a second one could cut short a
// later show, so the exact list is compared for each destination.
TEST_F(GameFlowTest, EverySwitchThatShowsTheOverlayHidesItInTheNewScene) {
    std::vector<std::string> triggers;
    Overlay().onTrigger = [&](const std::string& t) { triggers.push_back(t); };
    for (auto [destination, from] : kDestinations) {
        engine::SceneManager::LoadSceneNow(from);
        // Drops whatever the direct load caused, leaving only the triggers of the switch itself.
        triggers.clear();
        ASSERT_GT(SwitchTo(destination), 0) << destination;
        // SwitchTo returns on the frame the scene becomes active; these frames leave time for the
        // "Hide" that follows.
        StepFrames(3);
        EXPECT_EQ(triggers, (std::vector<std::string>{"Show", "Hide"})) << destination;
    }
    // A switch without the overlay has nothing to hide (a stray "Hide" would cut the next show short).
    triggers.clear();
    ScenesManagement::Instance()->LoadAnyScene("ProgressScene");
    StepFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "ProgressScene");
    EXPECT_TRUE(triggers.empty());
}

TEST_F(GameFlowWithOverlayTest, TheCurtainIsGoneInEveryDestinationScene) {
    // Looked up once and used for all destinations, which works because the overlay's node
    // survives the switches.
    Node* curtain = ScenesManagement::Instance()->node().FindChild("Curtain");
    ASSERT_NE(curtain, nullptr);
    for (auto [destination, from] : kDestinations) {
        engine::SceneManager::LoadSceneNow(from);
        ASSERT_GT(SwitchTo(destination), 0) << destination;
        EXPECT_TRUE(curtain->activeInHierarchy()) << destination;  // still fading out as the scene comes in
        // One second, enough for the fade to end in "Hidden", where the curtain must be inactive
        // and not merely transparent.
        StepFrames(60);
        EXPECT_EQ(Overlay().currentStateName(), "Hidden") << destination;
        EXPECT_FALSE(curtain->activeInHierarchy()) << destination;
    }
}
