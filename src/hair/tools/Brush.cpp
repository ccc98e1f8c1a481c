// The brush: pulls the picked points towards the finger and lets them swing on after a flick. One tool of
// HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody2D.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

// Handles one frame of a stroke: a press resets the timer and stops the old swing, holding pulls
// the picked points, and a release may start ContinueForce. The picked set is read here but not
// cleared directly.
void HairBehaviourController::BrushHair() {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        touchDuration = 0;
        SetDrag(hairDragWhenBrushing);
        StopInertia();
        if (canAnimate) {
            PlayReaction("Brush", 1, 3, false);
            animationDelay_ = StartSequence(WaitForAnimationsDelay(ANIMATION_DELAY));
        }
    }
    if (Input::GetMouseButton(0) && canAct && !picked.empty()) {
        touchDuration += Time::deltaTime();
        SetDrag(hairDragWhenBrushing);
        if (!soundPlayed) {
            if (auto* s = Sounds()) s->PlayRandom("BrushInAction");
            soundPlayed = true;
        }
        const Vec3 touch = screenToWorldMousePos;
        const float screenFactor = defaultScreenSize > 0 ? screenSizeInInches / defaultScreenSize : 1.0f;
        // The pick spreads during the loop; only the points picked before it are pulled this frame.
        const size_t count = picked.size();
        // Walking by index keeps the loop valid while picked.Add extends the set.
        for (size_t k = 0; k < count; ++k) {
            const int p = picked.points()[k];
            RigidBody2D* body = HairPointIndex::Body(p);
            HairCreator* hc = HairPointIndex::StrandOf(p);
            if (!body || !hc) continue;
            currentHc = hc;
            const Vec3 at = body->transform().position();
            const int root = HairPointIndex::RootOf(p);
            RigidBody2D* rootBody = root >= 0 ? HairPointIndex::Body(root) : nullptr;
            // Both distances are squared, and so are compared with squared thresholds. A point
            // with no root body gets r = 0, so its pick does not spread under a threshold of zero
            // or more.
            const float r = rootBody ? SqrPlanar(rootBody->transform().position(), touch) : 0.0f;
            const float d = SqrPlanar(at, touch);
            const int child = HairPointIndex::ChildOf(p);
            // Add stands last so that a child joins only after the other tests pass, and the
            // strand's count rises only when Add returns true.
            if (r > rootDistanceForStraightening && d > pointDistanceForStraightening && child >= 0 && picked.Add(child))
                ++hc->numDraggedPoints;
            // The clamped squared distance scales the offset itself, so between the limits the
            // pull grows with the cube of the distance: 2 units away gives 4 * 2 = 8 before the
            // multipliers.
            const float c = std::clamp(d, minForceDistance, maxForceDistance);
            // The pull fades with the square root of the strand's dragged points: with a fade
            // multiplier of 1, four points each get half the force and nine get a third.
            float f = std::sqrt(forceFadeMultiplier * static_cast<float>(hc->numDraggedPoints));
            // Written as a negation so that NaN, the root of a negative product, becomes 1 just as
            // zero does.
            if (!(f > 0)) f = 1;
            const Vec2 force = (touch.xy() - at.xy()) * (c * hc->forceMultiplyer * globalForceMultiplyer / f);
            // The stored force leaves out screenFactor; only the force applied to the body
            // includes it.
            forces[static_cast<size_t>(p)] = force;
            hasForce[static_cast<size_t>(p)] = 1;
            body->AddForce(force * screenFactor);
            followTarget = true;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        // A touch no longer than MIN_INERTIA_TOUCH, or one that picked nothing, ends without a
        // swing.
        if (!picked.empty() && touchDuration > MIN_INERTIA_TOUCH) lastInertia_ = StartSequence(ContinueForce());
        ResetTriggers(false);
    }
}

}  // namespace hairsalon
