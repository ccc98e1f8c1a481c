// The colour spray: paints the picked strands and the scalp in the chosen colour from its supply. One tool
// of HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/Consumable.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

void HairBehaviourController::ColorHair() {
    auto& picked = Raycaster::closestPoints;
    engine::ParticleSystem* spray = coloringParticles.get();
    const Vec3 touch = screenToWorldMousePos;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("Colors", 1, 3, false);
        StopInertia();
        if (spray) spray->node().transform().SetPosition(touch);
    }
    if (Input::GetMouseButton(0) && canAct) {
        Consumable* supply = coloringConsumable.get();
        if (!picked.empty() && supply && supply->fillAmount <= 0) {
            // Empty: nothing is painted, the refill panel opens, the picked set stays.
            if (spray) spray->emission.rateOverTime = 0;
            supply->ShowRefillPanel();
            return;
        }
        if (spray) {
            const engine::Color c = engine::Color::From32(color);
            if (!(spray->main.startColor.To32() == color)) spray->main.startColor = spray->main.startColor2 = c;
            engine::Transform& st = spray->node().transform();
            st.SetPosition(Lerp(st.position(), {touch.x, touch.y, 0}, Clamp01(coloringParticlesFollowSpeed * Time::deltaTime())));
        }
        if (!picked.empty()) {
            if (supply) supply->ConsumeFillAmountBy(Time::deltaTime() * coloringConsumingSpeed);
            if (auto* sounds = Sounds()) sounds->PlayOnce("ColoringInAction");
            // A strand with several picked points is painted once per point.
            for (int p : picked.points()) {
                HairCreator* hc = HairPointIndex::StrandOf(p);
                if (!hc) continue;
                currentHc = hc;
                const int n = static_cast<int>(hc->verts.size());
                for (int i = 0; i < n; ++i)
                    CalculateColors(hc->node(), hc->verts, hc->colors, i, hairColoringSpeed, color, touch,
                                    COLORING_SQR_RADIUS, true);
            }
            PaintScalp(touch, scalpColoringSpeed, color, COLORING_SQR_RADIUS, true);
            RemoveFoam(false, false);
            followTarget = true;
        }
    }
    picked.Clear();
}

}  // namespace hairsalon
