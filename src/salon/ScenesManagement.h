#pragma once
// ScenesManagement: the scene switch behind the animated loading overlay. A
// persistent singleton on the overlay. A switch saves the player record, shows
// the overlay, loads the next scene in the background and lets it in once the
// overlay's progress passes 0.97. Every scene the overlay leads to, the intro
// and the main menus included, comes in with the overlay hiding: nothing else
// in those scenes would take the curtain away.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Canvas;
class Scene;
class SceneLoadOperation;
}  // namespace engine

namespace hairsalon {

class ScenesManagement : public engine::Component {
public:
    static ScenesManagement* Instance() { return instance_.get(); }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::SceneLoadOperation> operation;
    bool sceneIsBeingLoaded = false;
    bool loadAsynchronously = false;
    // The overlay's progress as last animated, 0..1.
    float loadingProgress = 0;
    float fakeProgress = 0;
    bool progressAnimationRunning = false;
    // "Show" was fired and no "Hide" since: the curtain is up and swallows taps.
    bool overlayShown = false;

    // The normal way to change scene: behind the overlay.
    void LoadAnySceneAsync(const std::string& sceneName);
    // The same without the overlay: the scene replaces the current one at once.
    void LoadAnyScene(const std::string& sceneName);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence LoadScene(std::string sceneName, float delay);
    engine::Sequence LoadAsynchronously(std::string sceneName);
    engine::Sequence AnimateProgress(float target, float duration);
    void OnSceneLoaded(engine::Scene& scene);
    void ShowOverlay();
    void HideOverlay();
    float Progress() const;
    void SetProgress(float value);

    static inline engine::PersistentSingleton<ScenesManagement> instance_;
    int handlerId_ = 0;
};

}  // namespace hairsalon
