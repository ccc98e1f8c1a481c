// The hair grower: lengthens the picked strands point by point up to the growth limit. One tool of
// HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

int HairBehaviourController::GrowLengthClass(int points, int initial) {
    if (points <= initial / 3) return 0;
    return points <= 2 * initial / 3 ? 1 : 2;
}

void HairBehaviourController::RotateHair(Node& node) {
    const float step = Clamp01(Time::deltaTime());
    for (Node* n = &node; n && n->childCount() > 0; n = n->GetChild(0)) {
        if (n->tag == "FirstPoint") continue;
        float angle = n->transform().localEulerAngles().z;
        if (angle > 180) angle -= 360;
        n->transform().SetLocalEulerAngles({0, 0, angle + (15 - angle) * step});
    }
}

void HairBehaviourController::ColorScalpAround(Vec3 position) {
    PaintScalp(position, scalpColoringSpeed / 10, NaturalHairColor(), 0.15f, false);
}

void HairBehaviourController::GrowStrand(HairCreator& hc) {
    const float g = Time::deltaTime() * hairGrowingSpeed;
    Node* root = hc.node().childCount() > 0 ? hc.node().GetChild(0) : nullptr;
    const Vec3 rootAt = root ? root->transform().position() : hc.node().transform().position();
    for (Node* n = root; n; n = n->childCount() > 0 ? n->GetChild(0) : nullptr) {
        const Vec3 s = n->transform().localScale();
        // A factor whose next step would reach the limit stays where it is.
        if (!(s.x + g < growLimit)) continue;
        if (!soundPlayed) {
            if (auto* sounds = Sounds()) sounds->PlayWithPreLoop("HairGrowerInAction");
            soundPlayed = true;
        }
        n->transform().SetLocalScale({s.x + g, s.y + g, s.z + g});
        ColorScalpAround(rootAt);
        RotateHair(*n);
        for (const auto& ref : hc.sparkleSystems)
            if (engine::ParticleSystem* ps = ref.get()) ps->Play(false);
    }
    hc.RecalculateMass();
    hc.RecalculateCurrentPointsCount();
    ChangeHairMaterial(hc, GrowLengthClass(hc.maxPointsCount, hc.initialPointsCount));
    followTarget = true;
}

void HairBehaviourController::GrowHair() {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("HairGrow", 1, 3, false);
        StopInertia();
        if (!picked.empty()) {
            if (auto* sounds = Sounds()) sounds->PlayWithPreLoop("HairGrowerInAction");
            soundPlayed = true;
        }
    }
    FreezeRotation(true);
    if (Input::GetMouseButton(0) && canAct) {
        for (int p : picked.points()) {
            HairCreator* hc = HairPointIndex::StrandOf(p);
            // Each strand grows once per frame, however many of its points are picked.
            if (!hc || hc->isInteracting) continue;
            hc->isInteracting = true;
            currentHc = hc;
            GrowStrand(*hc);
        }
    }
    ResetTriggers(false);
}

}  // namespace hairsalon
