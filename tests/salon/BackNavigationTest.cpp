// The way back: the path of screens the player came by, one screen back along it, and the
// main menu asking before the game closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "src/salon/BackNavigation.h"
#include "src/salon/state/GameManager.h"
#include "support/FrameDriver.h"

using hairsalon::BackNavigation;
using Path = std::vector<std::string>;

namespace {

class BackNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
    void TearDown() override { testing_support::ResetEngine(); }
};

}  // namespace

TEST_F(BackNavigationTest, ThePathLeadsBackTheWayThePlayerCame) {
    struct Step {
        const char* visit;
        Path path;
        const char* back;  // where Back leads from there
    };
    const Step steps[] = {
        {"MainMenuScene", {"MainMenuScene"}, ""},
        {"HairstylingScene", {"MainMenuScene", "HairstylingScene"}, "MainMenuScene"},
        {"ProgressScene", {"MainMenuScene", "HairstylingScene", "ProgressScene"}, "HairstylingScene"},
        {"GalleryScene", {"MainMenuScene", "HairstylingScene", "ProgressScene", "GalleryScene"}, "ProgressScene"},
        {"PhotoEditingScene", {"MainMenuScene", "HairstylingScene", "ProgressScene", "GalleryScene", "PhotoEditingScene"},
         "GalleryScene"},
        // Back one screen.
        {"GalleryScene", {"MainMenuScene", "HairstylingScene", "ProgressScene", "GalleryScene"}, "ProgressScene"},
        // Forward to a screen met earlier: it moves to the end, the way back passes where she was.
        {"HairstylingScene", {"MainMenuScene", "ProgressScene", "GalleryScene", "HairstylingScene"}, "GalleryScene"},
        {"HairstylingScene", {"MainMenuScene", "ProgressScene", "GalleryScene", "HairstylingScene"}, "GalleryScene"},
        // Either menu starts the path afresh.
        {"MainMenuScene2", {"MainMenuScene2"}, ""},
    };
    for (const Step& s : steps) {
        BackNavigation::Visit(s.visit);
        EXPECT_EQ(BackNavigation::path(), s.path) << "after " << s.visit;
        EXPECT_EQ(BackNavigation::PreviousScreen(), s.back) << "after " << s.visit;
    }
    // Opened straight into a screen, Back leads to the menu of the tutorial's state.
    BackNavigation::Reset();
    BackNavigation::Visit("GalleryScene");
    EXPECT_EQ(BackNavigation::PreviousScreen(), "MainMenuScene");
    hairsalon::GameManager::tutorialState = 5;
    EXPECT_EQ(BackNavigation::PreviousScreen(), "MainMenuScene2");
}

TEST_F(BackNavigationTest, EscapeAndThePhonesBackKeyAskOnTheMenu) {
    auto* nav = engine::Node::Create("BackNavigation")->AddComponent<BackNavigation>();
    int asked = 0;
    nav->onBackAtRoot = [&] { ++asked; };
    testing_support::StepFrame();  // it enters the test's own scene into the path
    BackNavigation::Visit("MainMenuScene");
    for (const char* key : {"Escape", "AC Back", "Return"}) {
        engine::Input::QueueKey(key);
        testing_support::StepFrame();
    }
    EXPECT_EQ(asked, 2);
    // Elsewhere Back goes a screen back and never asks (no scene switch here: nothing happens).
    BackNavigation::Visit("HairstylingScene");
    nav->Back();
    EXPECT_EQ(asked, 2);
}
