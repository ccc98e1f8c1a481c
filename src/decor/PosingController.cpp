/*
 * Each frame it tests a press against the cooldown flag, the backdrop's tween state and the UI,
 * then plays a pose and starts a sequence that lifts the cooldown. The character is looked up by
 * name at the start, and again on a press while it is still missing.
 */
#include "src/decor/PosingController.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void PosingController::Start() {
    if (engine::Node* c = engine::Node::Find(GameManager::selectedCharacterName))
        dac = c->GetComponent<DynamicAnimationsController>();
}

void PosingController::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || delayed) return;
    TweenAnimator* backdrop = photoshootAnimator.get();
    if (!backdrop || backdrop->GetCurrentTweenState() != 1 || GameManager::IsPointerOverUiObject()) return;
    // The character may be seated after this component started.
    if (!dac)
        if (engine::Node* c = engine::Node::Find(GameManager::selectedCharacterName))
            dac = c->GetComponent<DynamicAnimationsController>();
    DynamicAnimationsController* d = dac.get();
    if (!d) return;
    d->Play("Pose", FIRST_POSE, LAST_POSE, true);
    // Raised before Rest starts, so presses are refused from the next frame on.
    delayed = true;
    StartSequence(Rest());
}

engine::Sequence PosingController::Rest() {
    co_await engine::Seconds{DELAY};
    delayed = false;
}

}  // namespace hairsalon
