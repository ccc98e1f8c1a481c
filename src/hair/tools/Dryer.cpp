// The hair dryer: blows the hair away from the finger and dries the tints back to the dry colours. One tool
// of HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

// Expects degrees from -180 to 180, as atan2 yields. Pointing right (0) gives 2, left (180 or
// -120) gives 1, and up or down (90 or -90) gives 3. The limits are uneven: 115 gives 1, but -115
// gives 3.
int HairBehaviourController::DryerReactionIndex(float angle) {
    if (angle > -65 && angle < 65) return 2;
    if (angle < -115 || (angle >= 115 && angle <= 180)) return 1;
    return 3;
}

// Works on the whole head instead of the picked set, which the Raycaster does not fill during this
// action: every active strand is tinted and every active point is pushed, wherever the finger is.
void HairBehaviourController::DryHair() {
    if (Input::GetMouseButtonDown(0)) {
        StopInertia();
        SetDrag(hairDragWhenLoose);
        lerpTimer = 0;
    }
    if (Input::GetMouseButton(0) && canAct) {
        StartToolLoop("HairDryerInAction");
        // Each frame blends from the current tint, not the one at the press, so drying speeds up:
        // timers of 0.1 and then 0.2 leave 0.9 * 0.8 = 72% of the difference.
        for (const auto& ref : HairStats::hairCreators)
            if (HairCreator* hc = ref.get(); hc && hc->node().activeInHierarchy())
                SetStrandTint(*hc, Color32::Lerp(StrandTint(*hc), hc->isBackHair ? hc->backHairColor : hc->frontHairColor, lerpTimer));
        if (auto* wind = dryerParticleSystem.get()) wind->emission.rateOverTime = initialEmissionRate;
        Node* wind = windWrapper.get();
        Node* target = dryerTargetTransform.get();
        // Stays 0 when the wind or its target is missing, which selects reaction 2.
        float angle = 0;
        if (wind && target) {
            const Vec3 w = wind->transform().position(), g = target->transform().position();
            angle = std::atan2(g.y - w.y, g.x - w.x) * 180.0f / 3.14159265358979f;
        }
        SetScalpTint(Color32::Lerp(ScalpTint(), dryHairColor, lerpTimer));
        PlayReaction("HairDryer", DryerReactionIndex(angle), DryerReactionIndex(angle), true);
        if (wind) {
            wind->transform().SetEulerAngles({0, 0, angle});
            wind->transform().SetPosition(screenToWorldMousePos);
        }
        const Vec3 touch = screenToWorldMousePos;
        for (const auto& ref : HairStats::activePointsRb) {
            if (RigidBody2D* b = ref.get()) {
                const Vec3 p = b->transform().position();
                b->AddForce({p.x - dryerForce * touch.x, p.y - dryerForce * touch.y});
            }
        }
        followTarget = true;
        // Advanced after use, so the first frame of a press blends by 0 and leaves the tints
        // unchanged.
        lerpTimer += dryingSpeed * Time::deltaTime();
    }
    // Stands outside the canAct test, so a release stops the loop even if acting was disabled
    // during the stroke.
    if (Input::GetMouseButtonUp(0)) StopToolLoop("HairDryerInAction", dryerParticleSystem.get());
}

}  // namespace hairsalon
