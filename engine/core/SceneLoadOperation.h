#pragma once
// SceneLoadOperation: a scene loading in the background. The scene is built a
// step per frame while the current one keeps running; progress climbs to 0.9
// as the steps finish and stays there until activation is allowed, then the
// new scene replaces the old one and progress reads 1.
#include <string>

namespace engine {

class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    // 0 to 0.9 while building, 0.9 while held, 1 once activated.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // When false, the built scene waits (progress 0.9) until it is set.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
