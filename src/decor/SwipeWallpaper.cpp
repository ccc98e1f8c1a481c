/*
 * Throws the top wallpaper off a stack when the pointer is swiped and adds the next one at the
 * bottom. While the pointer is held, Update calls SwitchWallpaper every frame; it compares the
 * pointer's world position with the previous one and passes a velocity to Throw. A swipe throws
 * once per hold, until release or a second finger resets the positions and the flag.
 */
#include "src/decor/SwipeWallpaper.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/decor/ActionsHandler.h"
#include "src/presentation/AutoDestroy.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

using engine::Input;
using engine::Vec2;

void SwipeWallpaper::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void SwipeWallpaper::Update() {
    if (Input::GetMouseButton(0) && Input::touchCount() < 2) {
        SwitchWallpaper(false);
    } else {
        startPosition = endPosition = {};
        wallpaperSwitched = false;
    }
    // A press that began on a control blocks swipes until it is released.
    if (Input::GetMouseButtonDown(0) && GameManager::IsPointerOverUiObject()) mouseUpReceived = false;
    if (Input::GetMouseButtonUp(0)) mouseUpReceived = true;
}

void SwipeWallpaper::SwitchWallpaper(bool automaticForce) {
    // The switch sound also spaces out the throws: while it plays nothing is measured or thrown.
    if (const engine::AudioSource* s = switchSound.get(); s && s->isPlaying()) return;
    const ActionsHandler* modes = actionsHandler.get();
    const TweenAnimator* backdrop = modes ? modes->wallpapersAnimator.get() : nullptr;
    if (!backdrop || backdrop->GetCurrentTweenState() == 0) return;
    if (!automaticForce && !mouseUpReceived) return;
    // Wraps to the first picture after the last. Throw indexes the list without a check of its
    // own, so this has to come first.
    if (wallpaperIndex >= static_cast<int>(wallpapers.size())) wallpaperIndex = 0;
    if (const engine::Camera* cam = mainCamera.get()) {
        const Vec2 s = Input::mousePosition();
        startPosition = cam->ScreenToWorldPoint({s.x, s.y, 0}).xy();
    }
    direction = startPosition - endPosition;
    // Both axes must pass MIN_SWIPE between two readings, so a purely horizontal or vertical
    // movement does not count.
    const bool swiped = std::fabs(direction.x) > MIN_SWIPE && std::fabs(direction.y) > MIN_SWIPE && !wallpaperSwitched;
    // The first held frame has no movement to go by.
    const bool moving = endPosition.x != 0 || endPosition.y != 0;
    if ((automaticForce || swiped) && moving) {
        Vec2 velocity = automaticSwipeForce;
        if (!automaticForce) {
            if (engine::AudioSource* s = switchSound.get()) s->Play();
            // Only the direction of the swipe matters: a movement of (3, 4) becomes (0.6, 0.8)
            // times SWIPE_SPEED.
            velocity = direction.Normalized() * SWIPE_SPEED;
        }
        wallpaperSwitched = true;
        Throw(velocity);
    }
    endPosition = startPosition;
}

void SwipeWallpaper::Throw(Vec2 velocity) {
    engine::Node* parent = wallpapersParent.get();
    if (!parent || wallpapers.empty()) return;
    // A new wallpaper joins the bottom of the stack.
    if (engine::Node* w = engine::Resources::Instantiate(WALLPAPER_TEMPLATE, parent)) {
        w->transform().SetLocalPosition({0, 0, 0});
        if (auto* sr = w->GetComponent<engine::SpriteRenderer>()) sr->sprite = wallpapers[static_cast<size_t>(wallpaperIndex)];
    }
    ++wallpaperIndex;
    // Sorting orders count down from the top, so every new wallpaper lies under the earlier ones.
    engine::Node* top = nullptr;
    int topOrder = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Node* w = parent->GetChild(i);
        const AutoDestroy* leaving = w->GetComponent<AutoDestroy>();
        // A wallpaper already marked to go must not be chosen as the top again.
        if (leaving && leaving->marked) continue;
        auto* sr = w->GetComponent<engine::SpriteRenderer>();
        if (!sr) continue;
        // The counter is not reset between throws. Starting from 0, three wallpapers get MAX,
        // MAX-1 and MAX-2, and the next throw numbers its wallpapers from MAX-3 down, so a thrown
        // one stays drawn above the rest.
        sr->sortingOrder = MAX_SORTING_ORDER - incrementedSortingOrder++;
        if (!top || sr->sortingOrder > topOrder) {
            top = w;
            topOrder = sr->sortingOrder;
        }
    }
    if (!top) return;
    currentWallpaper = top;
    currentRb = top->GetComponent<engine::RigidBody2D>();
    // Once off the parent it is no longer counted or renumbered by later throws.
    top->SetParent(nullptr, true);
    if (engine::RigidBody2D* rb = currentRb.get()) {
        rb->SetBodyType(engine::RigidBody2D::BodyType::Dynamic);
        rb->SetGravityScale(THROW_GRAVITY);
        rb->SetMass(THROW_MASS);
        rb->SetVelocity(velocity);
        rb->AddTorque(THROW_TORQUE);
    }
}

}  // namespace hairsalon
