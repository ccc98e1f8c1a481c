// The shower: its head follows the finger, pushes the strands under it down and washes colour off the hair
// and the scalp back to the natural colour. One tool of HairBehaviourController, whose type spans the files
// of this folder.
#include "src/hair/HairBehaviourController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

// Colour channels are whole numbers, so a small fraction can leave them unchanged: from 100
// towards 104 at 0.02 is a step of only 0.08. When no channel moves, the result jumps to the
// target, so washing comes to an end.
Color32 HairBehaviourController::WashStep(Color32 c, Color32 target, float fraction) {
    const Color32 next = Color32::Lerp(c, target, fraction);
    return next == c ? target : next;
}

// While the finger is held, the order matters: the head moves first, and its new x then decides
// which points, strands and scalp vertices are under the water. lerpTimer restarts at each press
// and sets how strongly the wet tints are blended in.
void HairBehaviourController::WashHair() {
    if (Input::GetMouseButtonDown(0)) {
        StopInertia();
        lerpTimer = 0;
    }
    if (Input::GetMouseButton(0) && canAct) {
        StartToolLoop("ShowerInAction");
        float showerX = screenToWorldMousePos.x;
        if (Node* head = showerHead.get()) {
            Vec3 p = head->transform().position();
            const float to = std::clamp(screenToWorldMousePos.x, minShowerXPos, maxShowerXPos);
            // Covers a share of the remaining way: from 0 to 2 at speed 5 and 0.02 s the share is
            // 0.1, so the head moves 0.2. The clamp keeps a long frame from carrying it past the
            // finger.
            p.x += (to - p.x) * Clamp01(showerHeadSpeed * Time::deltaTime());
            head->transform().SetPosition(p);
            showerX = p.x;
        }
        if (auto* water = showerParticleSystem.get()) water->emission.rateOverTime = initialEmissionRate;
        for (const auto& ref : HairStats::activePointsRb) {
            RigidBody2D* b = ref.get();
            if (!b) continue;
            // showerWidth reaches to both sides of the head, so the wet band is twice as wide.
            // Points outside it get the stationary drag back, which is how a strand settles once
            // the head has moved on.
            if (std::abs(b->transform().position().x - showerX) < showerWidth) {
                b->SetLinearDrag(hairDragWhenLoose);
                b->AddForce({0, -showerForce});
            } else {
                b->SetLinearDrag(hairDragWhenStationary);
            }
        }
        WashStrands(showerX);
        WashScalp(showerX);
        // Blends from the current tint, not from the tint at the press, so the steps add up over
        // the frames. The timer moves on only afterwards, so the first frame of a press blends by
        // 0.
        SetScalpTint(Color32::Lerp(ScalpTint(), wetHairColorFront, lerpTimer));
        followTarget = true;
        lerpTimer += gettingWetSpeed * Time::deltaTime();
        // The water rinses all the foam off, each bubble in its own time.
        RemoveFoam(true, true);
    }
    // Stands outside the held branch so that the sound and water are stopped on release even if
    // canAct has turned false meanwhile.
    if (Input::GetMouseButtonUp(0)) StopToolLoop("ShowerInAction", showerParticleSystem.get());
}

// Colour is washed vertex by vertex, so a strand that is only partly under the water is cleaned
// only there. Strands that are gone or inactive are left alone.
void HairBehaviourController::WashStrands(float showerX) {
    const Color32 clean = NaturalHairColor();
    const float fraction = colorWashSpeed * Time::deltaTime();
    for (const auto& ref : HairStats::hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->node().activeInHierarchy()) continue;
        const engine::Transform& t = hc->node().transform();
        // The shorter of the two lists sets the limit, so neither is read past its end if their
        // sizes differ.
        const size_t n = std::min(hc->verts.size(), hc->colors.size());
        for (size_t i = 0; i < n; ++i) {
            if (hc->colors[i] == clean) continue;
            if (std::abs(t.TransformPoint(hc->verts[i]).x - showerX) >= showerWidth) continue;
            hc->colors[i] = WashStep(hc->colors[i], clean, fraction);
        }
        // The tint follows the strand's root, not its tip.
        if (std::abs(t.position().x - showerX) < showerWidth)
            SetStrandTint(*hc, Color32::Lerp(StrandTint(*hc), hc->isBackHair ? wetHairColorBack : wetHairColorFront, lerpTimer));
    }
}

// Does the same for the scalp, but works on scalpColors and then hands the whole list to the mesh.
// The step is written out instead of calling WashStep because it has to know whether a colour
// blended or snapped.
void HairBehaviourController::WashScalp(float showerX) {
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    if (!scalp || !scalp->mesh) return;
    const Color32 clean = NaturalHairColor();
    const float fraction = colorWashSpeed * Time::deltaTime();
    const std::vector<Vec3>& vertices = scalp->mesh->vertices();
    const engine::Transform& t = scalp->node().transform();
    const size_t n = std::min(vertices.size(), scalpColors.size());
    bool changed = false;
    for (size_t i = 0; i < n; ++i) {
        if (scalpColors[i] == clean) continue;
        if (std::abs(t.TransformPoint(vertices[i]).x - showerX) >= showerWidth) continue;
        const Color32 next = Color32::Lerp(scalpColors[i], clean, fraction);
        // A snap to the clean colour reaches the mesh with the next change.
        if (next == scalpColors[i]) {
            scalpColors[i] = clean;
        } else {
            scalpColors[i] = next;
            changed = true;
        }
    }
    // The colours are sent to the mesh only after a blend step, which spares the upload once the
    // scalp under the water is clean.
    if (changed) scalp->mesh->SetColors(scalpColors);
}

}  // namespace hairsalon
