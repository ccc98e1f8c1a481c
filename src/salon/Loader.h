#pragma once
// Loader: the first loading screen. It loads the main menu in the background
// while the intro animation plays, then shows a bar that follows the load.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Node;
class SceneLoadOperation;
}  // namespace engine

namespace hairsalon {

class ProgressBar;

class Loader : public engine::Component {
public:
    engine::Ref<engine::Node> progressBarHolder;
    engine::Ref<ProgressBar> progressBar;
    std::shared_ptr<engine::SceneLoadOperation> operation;
    // Empty: the main menu the tutorial state calls for.
    std::string sceneToLoad;
    float progressValue = 0;
    float timer = 0;
    engine::Ref<engine::Animator> animator;
    // The intro animation's state; the bar waits until it has left it.
    std::string animName = "owl_full_4";

    // The main menu for a tutorial state.
    static std::string MainMenuFor(int tutorialState);

    void Awake() override;
    void Update() override;

private:
    engine::Sequence LoadingSequence();
    void ActivateScene();
};

}  // namespace hairsalon
