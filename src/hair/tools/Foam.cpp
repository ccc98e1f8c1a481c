// The shampoos and the sparkles: bubbles and sparkle clusters on the picked points and on the scalp under
// the finger, each from its own supply; rubbing pops the ones under the finger so new ones keep coming.
// Also what the other tools do to foam (pop, rinse, cut off) and how foam follows the hair. One tool of
// HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include <array>

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "src/hair/ActionsController.h"
#include "src/hair/Consumable.h"
#include "src/hair/FoamPool.h"
#include "src/hair/FoamScaler.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairParticlesController.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/HairStats.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

namespace {
// A row's position is the kind number, 0 to 5, and three other orders depend on it: the supplies
// in FoamSupply, the templates in PutFoam and the six foam actions that start at shampoo1. A row
// moved here alone would pair a sound with the wrong supply.
struct FoamKind {
    const char* type;
    const char* sound;
    // Plays one of the sound's variants when the finger goes down.
    bool variantOnPress;
};
constexpr std::array<FoamKind, 6> kKinds{{{"Foam1", "Shampoo1InAction", false},
                                          {"Foam2", "Shampoo2InAction", false},
                                          {"Foam3", "Shampoo3InAction", true},
                                          {"Particles1", "Particles1InAction", true},
                                          {"Particles2", "Particles2InAction", true},
                                          {"Particles3", "Particles3InAction", true}}};
}  // namespace

// The index is not checked, so kind must be 0 to 5; SpawnShampoo tests the range before it calls.
// The result is null when that supply is not set, and both callers test for it.
Consumable* HairBehaviourController::FoamSupply(int kind) const {
    const std::array<const engine::Ref<Consumable>*, 6> supplies{&shampoo1Consumable,   &shampoo2Consumable,
                                                                  &shampoo3Consumable,   &particles1Consumable,
                                                                  &particles2Consumable, &particles3Consumable};
    return supplies[static_cast<size_t>(kind)]->get();
}

void HairBehaviourController::PutShampoo1() { PutFoam(0); }
void HairBehaviourController::PutShampoo2() { PutFoam(1); }
void HairBehaviourController::PutShampoo3() { PutFoam(2); }
void HairBehaviourController::PutParticles1() { PutFoam(3); }
void HairBehaviourController::PutParticles2() { PutFoam(4); }
void HairBehaviourController::PutParticles3() { PutFoam(5); }

// Runs on each frame of the chosen tool. The supply is checked first, so an empty one ends the
// frame before any sound, pop or new foam.
void HairBehaviourController::PutFoam(int kind) {
    const FoamKind& k = kKinds[static_cast<size_t>(kind)];
    const std::array<const engine::Template*, 6> templates{foam1, foam2, foam3, particles1, particles2, particles3};
    Consumable* supply = FoamSupply(kind);
    // The refill panel opens only when the finger is down on picked hair, so a press elsewhere
    // does not bring it up. A supply that is not set blocks nothing.
    if (Input::GetMouseButton(0) && !Raycaster::closestPoints.empty() && supply && supply->fillAmount <= 0) {
        supply->ShowRefillPanel();
        return;
    }
    if (k.variantOnPress && Input::GetMouseButtonDown(0) && !pointerIsOverUiObject)
        if (auto* s = Sounds()) s->PlayRandom(k.sound);
    SpawnShampoo(templates[static_cast<size_t>(kind)], k.type);
}

// Works in a fixed order while the finger is held: pop the foam under it, use up supply, then fill
// the free places on the picked points and on the scalp. A null template still pops and consumes
// but places nothing.
void HairBehaviourController::SpawnShampoo(const engine::Template* foamTemplate, std::string_view type) {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("Styling", 1, 3, false);
        StopInertia();
    }
    if (Input::GetMouseButton(0) && canAct) {
        // Must come before the placing below: popped objects leave foamObjects at once, even if
        // they are still scaling out, so CanSpawnShampoo finds their places free again.
        RemoveFoam(false, false);
        cuttingSelected = true;
        // Only the six foam actions use up a supply here.
        const int kind = actionIndex - static_cast<int>(ActionsController::Action::shampoo1);
        // An action before shampoo1 gives a negative kind and one after the six gives 6 or more;
        // either way no supply is used and no sound plays. The fourth foam action gives 3, the row
        // "Particles1".
        if (!picked.empty() && kind >= 0 && kind < static_cast<int>(kKinds.size())) {
            // Use goes by time held, not by the number of objects placed: at a speed of 2, a frame
            // of 0.02 s takes 0.04.
            if (Consumable* supply = FoamSupply(kind)) supply->ConsumeFillAmountBy(Time::deltaTime() * shampooConsumingSpeed);
            if (auto* s = Sounds()) s->PlayOnce(kKinds[static_cast<size_t>(kind)].sound);
        }
        if (foamTemplate) {
            for (int p : picked.points()) {
                RigidBody2D* body = HairPointIndex::Body(p);
                const int rb = HairPointIndex::RbIndexOf(p);
                // Foam finds its point again through its index in pointsRb, so a point without a
                // body or an index gets none.
                if (!body || rb < 0) continue;
                const Vec3 at = body->transform().position();
                // SpawnFoamOn adds to foamObjects right away, so this test also sees the foam
                // placed earlier in the same loop and keeps neighbouring points from crowding.
                if (!CanSpawnShampoo(at)) continue;
                const HairCreator* hc = HairPointIndex::StrandOf(p);
                SpawnFoamOn(*foamTemplate, type, at, rb, -1,
                            hc && hc->isBackHair ? HairParticlesController::kBackHairOrder
                                                 : HairParticlesController::kFrontHairOrder);
            }
            if (engine::MeshFilter* scalp = HairStats::hairScalp.get(); scalp && scalp->mesh) {
                const std::vector<Vec3>& vertices = scalp->mesh->vertices();
                const engine::Transform& t = scalp->transform();
                for (size_t i = 0; i < vertices.size(); ++i) {
                    const Vec3 w = t.TransformPoint(vertices[i]);
                    // The radius constant is compared with a squared distance. Only the vertices
                    // near the finger go on to the slower walk through all the foam.
                    if (SqrPlanar(w, screenToWorldMousePos) >= SCALP_FOAM_SQR_RADIUS || !CanSpawnShampoo(w)) continue;
                    SpawnFoamOn(*foamTemplate, type, {w.x, w.y, 0}, -1, static_cast<int>(i), -1);
                }
            }
        }
        followTarget = true;
    }
    // The picks are dropped on frames without a press too, so old points are not foamed when the
    // finger comes down later.
    picked.Clear();
}

// One object from the pool under the hair's follower node; `order` -1 keeps the template's draw order.
void HairBehaviourController::SpawnFoamOn(const engine::Template& foamTemplate, std::string_view type, Vec3 at,
                                          int rbIndex, int svIndex, int order) {
    // Without a pool, or when the pool gives nothing, foamObjects stays as it was. Without a head
    // the object is taken with a null parent.
    FoamPool* pool = foamPool.get();
    Node* follower = nullptr;
    if (Node* head = HairStats::head.get()) follower = head->parent();
    FoamScaler* f = pool ? pool->Take(foamTemplate, at, follower) : nullptr;
    if (!f) return;
    f->type = type;
    // Both indices are written each time, with -1 for the one that does not apply. ParticlesFollow
    // and UpdateFoam rely on this to tell foam on a hair point from foam on a scalp vertex.
    f->rbIndex = rbIndex;
    f->svIndex = svIndex;
    if (order >= 0) f->SetSortingOrder(order);
    foamObjects.emplace_back(f);
}

bool HairBehaviourController::CanSpawnShampoo(Vec3 position) const {
    for (const auto& ref : foamObjects)
        if (const FoamScaler* f = ref.get(); f && SqrPlanar(f->transform().position(), position) < minDistanceToFoamObject)
            return false;
    return true;
}

// The index must be valid. The pointer is read before the erase, which moves later entries into
// this place; callers that loop must therefore go from the end. An entry whose object is gone is
// just dropped.
void HairBehaviourController::PopFoamAt(size_t index, bool removeWithDelay) {
    FoamScaler* f = foamObjects[index].get();
    foamObjects.erase(foamObjects.begin() + static_cast<std::ptrdiff_t>(index));
    if (f) f->ScaleOutAndDestroy(removeWithDelay);
}

// Walks from the end because an erase at i moves only the entries above it, which have been seen
// already. With removeAll the finger's position does not matter; entries whose object is gone are
// dropped in either case.
void HairBehaviourController::RemoveFoam(bool removeWithDelay, bool removeAll) {
    for (size_t i = foamObjects.size(); i-- > 0;) {
        const FoamScaler* f = foamObjects[i].get();
        if (!f || removeAll || SqrPlanar(f->transform().position(), screenToWorldMousePos) < FOAM_POP_SQR_RADIUS)
            PopFoamAt(i, removeWithDelay);
    }
}

// A cut scales the cut-off points to nothing (their bodies stay active), so the scale tells them apart.
void HairBehaviourController::UpdateFoam(bool removeWithDelay) {
    // Foam stays only if its rbIndex leads to a live body that is active and has a scale other
    // than zero. Scalp foam has rbIndex -1, so it never passes and is popped as well.
    for (size_t i = foamObjects.size(); i-- > 0;) {
        const FoamScaler* f = foamObjects[i].get();
        bool onHair = false;
        if (f && f->rbIndex >= 0 && static_cast<size_t>(f->rbIndex) < HairStats::pointsRb.size())
            if (RigidBody2D* b = HairStats::pointsRb[static_cast<size_t>(f->rbIndex)].get())
                onHair = HairStats::ActiveInPool(b->node()) && b->transform().lossyScale().x != 0;
        if (!onHair) PopFoamAt(i, removeWithDelay);
    }
}

// Moves each object to its hair point or, failing a valid rbIndex, to its scalp vertex. Depth is
// set to 0 on the hair and -1 on the scalp. If the index leads nowhere, the object stays where it
// is.
void HairBehaviourController::ParticlesFollow() {
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    const std::vector<Vec3>* vertices = scalp && scalp->mesh ? &scalp->mesh->vertices() : nullptr;
    for (size_t i = 0; i < foamObjects.size();) {
        FoamScaler* f = foamObjects[i].get();
        // An object destroyed with its character leaves the list.
        if (!f) {
            foamObjects.erase(foamObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The step comes only after the check above, since an erase brings the next entry to the
        // same i.
        ++i;
        if (f->rbIndex >= 0 && static_cast<size_t>(f->rbIndex) < HairStats::pointsRb.size()) {
            if (RigidBody2D* b = HairStats::pointsRb[static_cast<size_t>(f->rbIndex)].get()) {
                const Vec3 p = b->transform().position();
                f->transform().SetPosition({p.x, p.y, 0});
            }
        } else if (f->svIndex >= 0 && vertices && static_cast<size_t>(f->svIndex) < vertices->size()) {
            const Vec3 w = scalp->transform().TransformPoint((*vertices)[static_cast<size_t>(f->svIndex)]);
            f->transform().SetPosition({w.x, w.y, -1});
        }
    }
}

}  // namespace hairsalon
