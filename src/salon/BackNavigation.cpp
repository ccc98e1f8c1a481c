#include "src/salon/BackNavigation.h"


#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "src/salon/Loader.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

const bool kResetRegistered = engine::ResetRegistry::Register("BackNavigation", [] { BackNavigation::Reset(); });

}  // namespace

bool BackNavigation::IsMainMenu(std::string_view scene) {
    return scene == "MainMenuScene" || scene == "MainMenuScene2";
}

void BackNavigation::Visit(std::string_view scene) {
    // Every path starts at the menu: both menus are its root.
    if (IsMainMenu(scene)) {
        path_.assign(1, std::string(scene));
        return;
    }
    if (!path_.empty() && path_.back() == scene) return;  // the same screen again
    if (path_.size() >= 2 && path_[path_.size() - 2] == scene) {  // one screen back
        path_.pop_back();
        return;
    }
    // Forward: from here the way back leads through where the player just was, and a
    // screen stands on the path once.
    std::erase(path_, scene);
    path_.emplace_back(scene);
}

std::string BackNavigation::PreviousScreen() {
    if (path_.empty() || IsMainMenu(path_.back())) return "";
    if (path_.size() >= 2) return path_[path_.size() - 2];
    return Loader::MainMenuFor(GameManager::tutorialState);
}

void BackNavigation::Start() {
    if (engine::Scene* scene = node().scene()) Visit(scene->name());
}

void BackNavigation::Update() {
    if (engine::Input::GetKeyDown(ESCAPE_KEY) || engine::Input::GetKeyDown(BACK_KEY)) Back();
}

void BackNavigation::Back() {
    ScenesManagement* scenes = ScenesManagement::Instance();
    if (scenes && scenes->sceneIsBeingLoaded) return;
    const std::string previous = PreviousScreen();
    if (previous.empty()) {
        if (onBackAtRoot) onBackAtRoot();
        return;
    }
    if (scenes) scenes->LoadAnySceneAsync(previous);
}

}  // namespace hairsalon
