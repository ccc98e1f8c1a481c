// The scissors: cut a picked strand at the picked point and throw clippings of its colour. One tool of
// HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

// The thirds are whole-number divisions: with 20 initial points the limits are 6 and 13, so 5
// gives 0, 6 to 12 give 1, and 13 gives 2. A count right on a limit falls in the higher class here
// but in the lower one in GrowLengthClass.
int HairBehaviourController::CutLengthClass(int points, int initial) {
    if (points < initial / 3) return 0;
    return points < 2 * initial / 3 ? 1 : 2;
}

void HairBehaviourController::SetCuttingParticlesOrder(int order) { cuttingOrder_ = order; }

// Compares in world space and with depth; 0.4 is a squared distance, so the reach is about 0.63.
// With no vertex that close the result has all four channels at zero.
Color32 HairBehaviourController::ClippingColor(HairCreator& hc, Vec3 at) const {
    Color32 found{0, 0, 0, 0};
    const engine::Transform& t = hc.node().transform();
    const size_t n = std::min(hc.verts.size(), hc.colors.size());
    // Root to tip; the last vertex near the cut wins.
    for (size_t i = 0; i < n; ++i)
        if (const Vec3 d = t.TransformPoint(hc.verts[i]) - at; Vec3::Dot(d, d) < 0.4f) found = hc.colors[i];
    return found;
}

// Either template may be null and is then skipped. The draw order comes from cuttingOrder_, so
// SetCuttingParticlesOrder has to run first.
void HairBehaviourController::ThrowClippings(Vec3 at, Color32 color) {
    for (const engine::Template* t : {cuttingParticles1, cuttingParticles2}) {
        if (!t) continue;
        Node* burst = engine::Resources::Instantiate(*t, at, {0, 0, 0});
        if (!burst) continue;
        for (auto* ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->main.startColor = ps->main.startColor2 = engine::Color::From32(color);
            ps->sortingOrder = cuttingOrder_;
        }
    }
}

void HairBehaviourController::CutAt(int point) {
    RigidBody2D* body = HairPointIndex::Body(point);
    HairCreator* hc = HairPointIndex::StrandOf(point);
    if (!body || !hc) return;
    Node& n = body->node();
    // Only "1" to "9" are cut: never the "Root", the tip or the points from "10" on.
    if (n.childCount() == 0 || n.name.size() != 1 || n.name[0] < '1' || n.name[0] > '9') return;
    // A point that is cut, or hangs below a cut, has no world scale left. Stopping here keeps a
    // held finger from repeating the sound and the clippings on each frame.
    if (n.transform().lossyScale() == Vec3{0, 0, 0}) return;
    if (auto* sounds = Sounds()) sounds->PlayOnce("ScissorsInAction");
    currentHc = hc;
    // Each point down to the tip gets its own zero, so GrowStrand later has to raise every one of
    // them from nothing.
    for (Node* c = &n; c; c = c->childCount() > 0 ? c->GetChild(0) : nullptr) c->transform().SetLocalScale({0, 0, 0});
    // Counts the segments above the cut: name "4" with 2.5 points per segment gives floor(3 * 2.5)
    // = 7, and "1" gives 0. It is set before the material change, which takes its length class
    // from it.
    hc->maxPointsCount = static_cast<int>(std::floor(hc->pointsPerSegment * static_cast<float>(n.name[0] - '1')));
    ChangeHairMaterial(*hc, CutLengthClass(hc->maxPointsCount, hc->initialPointsCount));
    hc->RecalculateMass();
    hc->RecalculateCurrentPointsCount();
    const Vec3 at = n.transform().position();
    SetCuttingParticlesOrder(hc->isBackHair ? 0 : 100);
    ThrowClippings(at, ClippingColor(*hc, at));
    followTarget = true;
}

// The trail follows the finger on each frame, pressed or not, so it is already in place when a
// press turns it on.
void HairBehaviourController::CutHair() {
    engine::TrailRenderer* trail = trailRenderer.get();
    if (trail) trail->node().transform().SetPosition(screenToWorldMousePos);
    if (Input::GetMouseButtonDown(0)) {
        if (canAnimate) {
            PlayReaction("Scissors", 1, 3, false);
            animationDelay_ = StartSequence(WaitForAnimationsDelay(ANIMATION_DELAY));
        }
        if (trail) trail->SetEnabled(true);
        StopInertia();
    }
    if (Input::GetMouseButton(0) && canAct) {
        cuttingSelected = true;
        if (trail && !trail->enabled()) trail->SetEnabled(true);
        for (int p : Raycaster::closestPoints.points()) CutAt(p);
        // Runs after the cuts because it finds the lost foam by the zero scale they leave.
        // RemoveFoam then pops what is still under the blades.
        UpdateFoam(false);
        RemoveFoam(false, false);
    }
    Raycaster::closestPoints.Clear();
}

}  // namespace hairsalon
