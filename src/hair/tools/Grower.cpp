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
    // Each bend adds to the ones above it: a whole share per node would curl the strand round
    // on itself (15 degrees on each of a dozen nodes), up and off the screen.
    int bends = 0;
    for (Node* n = &node; n && n->childCount() > 0; n = n->GetChild(0))
        if (n->tag != "FirstPoint") ++bends;
    if (bends == 0) return;
    const float share = GROWN_CURL_DEGREES / static_cast<float>(bends);
    const float step = Clamp01(Time::deltaTime());
    for (Node* n = &node; n && n->childCount() > 0; n = n->GetChild(0)) {
        if (n->tag == "FirstPoint") continue;
        float angle = n->transform().localEulerAngles().z;
        if (angle > 180) angle -= 360;
        n->transform().SetLocalEulerAngles({0, 0, angle + (share - angle) * step});
    }
}

void HairBehaviourController::ColorScalpAround(Vec3 position) {
    PaintScalp(position, scalpColoringSpeed / 10, NaturalHairColor(), 0.15f, false);
}

void HairBehaviourController::GrowStrand(HairCreator& hc) {
    const float g = Time::deltaTime() * hairGrowingSpeed;
    Node* root = hc.node().childCount() > 0 ? hc.node().GetChild(0) : nullptr;
    const Vec3 rootAt = root ? root->transform().position() : hc.node().transform().position();
    bool grew = false;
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
        grew = true;
    }
    // Once per strand and frame, from the root: the curl and the sparkles of a strand that grew.
    if (grew) {
        if (root) RotateHair(*root);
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
    // Frozen only while the finger grows the hair: once it lets go the grown hair hangs again
    // under gravity (the controller frees the rotations on release).
    if (Input::GetMouseButton(0) && canAct) {
        FreezeRotation(true);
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
