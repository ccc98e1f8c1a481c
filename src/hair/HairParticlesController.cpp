/*
 * Turns the foam objects on a character into a saved list and back. Awake claims the single
 * instance, loads the templates and registers the save callback; Start restores the list where
 * that applies, and only after it may the callback save. Restoring checks each record against the
 * registry's points and the scalp's vertices, then creates the object through the styling
 * controller's pool, or directly when there is none. Saving reads the pool's objects or, without a
 * pool, the shared foamObjects list.
 */
#include "src/hair/HairParticlesController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "src/hair/FoamContainer.h"
#include "src/hair/FoamPool.h"
#include "src/hair/FoamScaler.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

using engine::Log;
using engine::Node;
using engine::Vec3;

namespace {
constexpr const char* kTypes[] = {"Foam1", "Foam2", "Foam3", "Particles1", "Particles2", "Particles3"};

// An unreadable record is logged and returned as empty, which makes LoadParticles stop before it
// creates anything.
std::optional<FoamContainer> LoadContainer(const std::string& key) {
    try {
        return DataManager::LoadData<FoamContainer>(key);
    } catch (const std::exception& e) {
        Log::Warning("HairParticlesController: the foam saved as \"" + key + "\" cannot be read: " + e.what());
    }
    return std::nullopt;
}
}  // namespace

void HairParticlesController::Awake() {
    // A second instance leaves before it registers anything, and OnDestroy makes the same check,
    // so removing it cannot clear the first one's save callback.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    for (const char* type : kTypes)
        if (const engine::Template* t = engine::Resources::LoadTemplate(type)) foamScalers[type] = t;
    auto find = [this](const char* type) {
        auto it = foamScalers.find(type);
        return it == foamScalers.end() ? nullptr : it->second;
    };
    foam1 = find("Foam1");
    foam2 = find("Foam2");
    foam3 = find("Foam3");
    GameManager::FillSavePoint(GameManager::SavePoint::Foam, *this, [this](GameManager::SaveOccasion) {
        // Before its first frame nothing was restored yet: saving then would lose the saved set.
        if (started_) SaveParticles();
    });
}

void HairParticlesController::OnDestroy() {
    if (instance_.get() != this) return;
    GameManager::ClearSavePoint(GameManager::SavePoint::Foam, *this);
    instance_.Reset();
}

void HairParticlesController::Start() {
    if (GameManager::sceneIsHairstyling && GameManager::currentQuest.empty()) LoadParticles();
    // Set even when the restore was skipped, so the save callback works from here on in either
    // case.
    started_ = true;
}

void HairParticlesController::LoadParticles() {
    Node* head = HairStats::head.get();
    hairFollower = head ? head->parent() : nullptr;
    Node* follower = hairFollower.get();
    if (!follower || !follower->parent()) return;
    scalpVertices.clear();
    if (engine::MeshFilter* scalp = HairStats::hairScalp.get(); scalp && scalp->mesh)
        scalpVertices = scalp->mesh->vertices();
    // The name comes from the node above the follower, while SaveParticles uses the selected
    // character's name; a saved set is found only when the two are equal.
    const std::string key = follower->parent()->name + std::string(kKeySuffix);
    std::optional<FoamContainer> saved = LoadContainer(key);
    if (!saved) return;
    int skipped = 0;
    for (const Foam& f : saved->foams) {
        // A record is tried as a scalp vertex only if its rbIndex is exactly -1. With 200 points,
        // a record with rbIndex 250 is skipped even if its svIndex is valid.
        const bool onPoint = f.rbIndex >= 0 && static_cast<size_t>(f.rbIndex) < HairStats::pointsRb.size() &&
                             HairStats::pointsRb[static_cast<size_t>(f.rbIndex)].get();
        engine::MeshFilter* scalp = HairStats::hairScalp.get();
        const bool onScalp = !onPoint && f.rbIndex == -1 && f.svIndex >= 0 &&
                             static_cast<size_t>(f.svIndex) < scalpVertices.size() && scalp;
        FoamScaler* made = nullptr;
        if (onPoint) {
            // The object goes where the point is now; the position stored in the record is not
            // used.
            const Vec3 p = HairStats::pointsRb[static_cast<size_t>(f.rbIndex)]->transform().position();
            made = InstantiateParticles(f.rbIndex, p, f.type, false);
        } else if (onScalp) {
            // Mesh vertices are local to the scalp, so the vertex is converted to world space
            // before z is fixed at -1.
            const Vec3 w = scalp->transform().TransformPoint(scalpVertices[static_cast<size_t>(f.svIndex)]);
            made = InstantiateParticles(f.svIndex, {w.x, w.y, -1}, f.type, true);
        }
        if (!made) ++skipped;
    }
    if (skipped > 0)
        Log::Warning("HairParticlesController: " + std::to_string(skipped) + " of the " +
                     std::to_string(saved->foams.size()) + " objects saved as \"" + key +
                     "\" fit no point, vertex or type of this character and were left out");
}

// Callers must pass a valid point index when onScalp is false, because pointsRb is then indexed
// without a check.
FoamScaler* HairParticlesController::InstantiateParticles(int index, Vec3 position, std::string_view type,
                                                          bool onScalp) {
    auto it = foamScalers.find(type);
    if (it == foamScalers.end() || !it->second) return nullptr;
    Node* parent = hairFollower.get();
    HairBehaviourController* hbc = HairBehaviourController::Instance();
    FoamPool* pool = hbc ? hbc->foamPool.get() : nullptr;
    FoamScaler* f = nullptr;
    if (pool) {
        f = pool->Take(*it->second, position, parent);
    } else if (Node* n = engine::Resources::Instantiate(*it->second, position, {0, 0, 0}, parent)) {
        // An object made without the pool gets its type here, because SaveParticles writes that
        // type and a later load finds the template by it.
        f = n->GetComponent<FoamScaler>();
        if (!f) engine::DestroyImmediate(n);
        else f->type = it->second->name;
    }
    if (!f) return nullptr;
    auto& live = HairBehaviourController::foamObjects;
    // The search keeps an object that is already in the list from being added twice.
    if (GameManager::sceneIsHairstyling &&
        std::find(live.begin(), live.end(), engine::Ref<FoamScaler>(f)) == live.end())
        live.emplace_back(f);
    if (onScalp) {
        f->svIndex = index;
    } else {
        f->rbIndex = index;
        const auto& body = HairStats::pointsRb[static_cast<size_t>(index)];
        const HairCreator* hc = body ? body->node().GetComponentInParent<HairCreator>() : nullptr;
        // An object whose body has no HairCreator above it counts as front hair.
        f->SetSortingOrder(hc && hc->isBackHair ? kBackHairOrder : kFrontHairOrder);
    }
    return f;
}

bool HairParticlesController::SaveParticles() {
    FoamContainer container;
    auto add = [&container](const FoamScaler& f) {
        if (f.popping() || !f.node().activeSelf()) return;
        container.foams.push_back({f.rbIndex, f.svIndex, f.type, f.transform().localPosition()});
    };
    HairBehaviourController* hbc = HairBehaviourController::Instance();
    if (FoamPool* pool = hbc ? hbc->foamPool.get() : nullptr) {
        for (const auto& ref : pool->objects())
            if (const FoamScaler* f = ref.get()) add(*f);
    } else {
        for (const auto& ref : HairBehaviourController::foamObjects)
            if (const FoamScaler* f = ref.get()) add(*f);
    }
    const std::string key = GameManager::selectedCharacterName + std::string(kKeySuffix);
    try {
        DataManager::SaveData(key, container);
        return true;
    } catch (const std::exception& e) {
        // The failure ends here, so it does not throw into the code that triggered the save; the
        // save callback ignores the result.
        Log::Warning("HairParticlesController: saving the foam as \"" + key + "\" failed: " + e.what());
        return false;
    }
}

}  // namespace hairsalon
