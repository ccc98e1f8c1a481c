#pragma once
// SwipeWallpaper: the photo shoot's backdrop is a stack of wallpapers. A swipe across the
// screen (one press throws at most one) throws the top wallpaper away with a push; it spins
// off under gravity and removes itself, and the next one shows. A new wallpaper joins the
// bottom of the stack each time, cycling through `wallpapers` from entry 3 (the scene starts
// with the first three stacked).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class AudioSource;
class Camera;
class Node;
class RigidBody2D;
class Sprite;
}  // namespace engine

namespace hairsalon {

class ActionsHandler;

class SwipeWallpaper : public engine::Component {
public:
    engine::Ref<engine::Node> wallpapersParent;
    std::vector<std::shared_ptr<engine::Sprite>> wallpapers;
    // Plays with each swipe; no switch while it plays.
    engine::Ref<engine::AudioSource> switchSound;
    engine::Ref<ActionsHandler> actionsHandler;

    static constexpr int MAX_SORTING_ORDER = 10000;
    // The push of a throw without a swipe (world units per second), and of a swipe.
    engine::Vec2 automaticSwipeForce{-10, 5};
    static constexpr float SWIPE_SPEED = 10.0f;
    // Per-frame movement (world units) both axes must exceed for a swipe to throw.
    static constexpr float MIN_SWIPE = 0.1f;
    // How the thrown wallpaper falls away.
    static constexpr float THROW_GRAVITY = 2.0f, THROW_MASS = 25.0f, THROW_TORQUE = 50.0f;
    static constexpr const char* WALLPAPER_TEMPLATE = "Wallpaper";

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Node> currentWallpaper;
    engine::Ref<engine::RigidBody2D> currentRb;
    engine::Vec2 endPosition{}, startPosition{}, direction{};
    // A wallpaper was thrown during this press.
    bool wallpaperSwitched = false;
    // The press did not start on a control.
    bool mouseUpReceived = true;
    int wallpaperIndex = 3;
    int incrementedSortingOrder = 0;

    // Called every frame with false by the wallpaper's own input; with true a control throws
    // the top wallpaper without a swipe.
    void SwitchWallpaper(bool automaticForce);

    void Start() override;
    void Update() override;

private:
    void Throw(engine::Vec2 velocity);
};

}  // namespace hairsalon
