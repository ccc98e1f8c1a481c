/*
 * Registers the hair of one loaded character and moves it between the scene and its saved records.
 * LoadSingleCharData finds the parts by name, has PrepareHairPoolForLoading fill the shared lists,
 * then reads the records and passes them to LoadData, which writes them back by position in those
 * lists; the lists must therefore be filled first, in pool order. LoadData ends by starting
 * FinishLoading, which raises loadFinished after a delay. SaveHairData goes the other way, called
 * from the timer in Update, the save point filled in Awake, and SetSelectedCharacterInfo.
 */
#include "src/hair/HairStats.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairPointsPlacer.h"
#include "src/hair/ScalpMeshCreator.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

using engine::Log;
using engine::Node;
using engine::RigidBody2D;

constexpr std::string_view kScalpSuffix = "_HairScalp";

// First active node, depth-first over the loaded scenes, whose name passes `match`.
Node* FindNode(const std::function<bool(const Node&)>& match) {
    // A std::function, so that the lambda can call itself by name. An inactive node ends the walk
    // for its whole subtree.
    std::function<Node*(Node*)> walk = [&](Node* n) -> Node* {
        if (!n->activeInHierarchy()) return nullptr;
        if (match(*n)) return n;
        for (int i = 0; i < n->childCount(); ++i)
            if (Node* found = walk(n->GetChild(i))) return found;
        return nullptr;
    };
    // The active scene is searched first, so its match wins over one in the persistent scene.
    for (engine::Scene* scene : {&engine::SceneManager::ActiveScene(), &engine::SceneManager::PersistentScene()})
        for (int i = 0; i < scene->rootCount(); ++i)
            if (Node* found = walk(scene->GetRoot(i))) return found;
    return nullptr;
}

// A saved record, or none when it is missing or unreadable. DataManager moves a damaged file
// aside (bytes kept) and falls back to the previous record; a file that cannot be read at
// all stays as it is and is not saved over.
template <class T>
std::optional<T> LoadRecord(const std::string& key) {
    // The failures caught here turn into a warning and an empty result, which LoadData treats as
    // nothing to restore. Other exceptions pass through to the caller.
    try {
        return DataManager::LoadData<T>(key);
    } catch (const DataFileUnreadableError& e) {
        // DataManager keeps the file and will not save over it this run.
        Log::Warning(std::string("HairStats: ") + T::kTypeName + " \"" + key +
                     "\" cannot be read, the template's hair is kept and the file is not saved over: " + e.what());
    } catch (const DataFileError& e) {
        Log::Warning(std::string("HairStats: ") + T::kTypeName + " \"" + key +
                     "\" cannot be read, the template's hair is kept: " + e.what());
    } catch (const std::invalid_argument& e) {
        Log::Warning(std::string("HairStats: no ") + T::kTypeName + " can be stored under \"" + key + "\": " + e.what());
    }
    return std::nullopt;
}

bool SaveRecords(const std::string& hairKey, const HairData& hair, const std::string& scalpKey,
                 const ScalpData& scalp) {
    try {
        // The hair is written before the scalp, so a false result can still mean that the strands
        // were stored.
        DataManager::SaveData(hairKey, hair);
        if (scalpKey.empty()) {
            Log::Warning("HairStats: the character has no scalp node; only its strands were saved");
            return false;
        }
        DataManager::SaveData(scalpKey, scalp);
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("HairStats: saving the hair failed: ") + e.what());
        return false;
    }
}

}  // namespace

// Climbs two levels from the pool, to its parent and then to the character node. A missing link on
// the way gives an empty name.
std::string HairStats::CharacterName() {
    Node* pool = hairPool.get();
    Node* parent = pool ? pool->parent() : nullptr;
    Node* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->name : std::string();
}

void HairStats::LoadSingleCharData(const std::string& characterName) {
    // Cleared first, so a part that is not found stays null instead of still pointing into the
    // previous character.
    hairScalp.Reset();
    hairPool.Reset();
    head.Reset();
    face.Reset();
    nose.Reset();

    Node* scalpNode = nullptr;
    if (characterName.empty()) {
        scalpNode = FindNode([](const Node& n) { return n.name.ends_with(kScalpSuffix); });
    } else {
        scalpNode = Node::Find(characterName + std::string(kScalpSuffix));
    }
    if (scalpNode) {
        hairScalp = scalpNode->GetComponent<engine::MeshFilter>();
        if (Node* p = scalpNode->parent()) {
            hairPool = p->FindChild("HairPool");
            head = p->FindChild("Head");
            if (Node* q = p->parent()) {
                face = q->FindChild("Face");
                nose = q->FindChild("Nose");
            }
        }
    }
    if (!scalpNode || !hairPool) {
        Log::Warning("HairStats: character \"" + characterName + "\" has no " +
                     (scalpNode ? std::string("\"HairPool\" beside its scalp") : "scalp node \"" + characterName +
                                                                                      std::string(kScalpSuffix) + "\"") +
                     "; no hair is registered");
    }

    // Runs even without a pool, because it also empties the lists left by the previous character.
    PrepareHairPoolForLoading();
    currentHairData.reset();
    currentScalpData.reset();

    std::string hairKey, scalpKey;
    const std::string scalpName = scalpNode ? scalpNode->name : std::string();
    // For "Mia" the keys are "Mia_Hair" and "Mia_HairScalp", or "Mia_Hair_Default" and
    // "Mia_HairScalp_Default" during a quest. With an empty name the quest is not consulted, and
    // CharacterName() works from the pool found above.
    if (characterName.empty()) {
        hairKey = CharacterName() + "_Hair";
        scalpKey = scalpName;
    } else if (!GameManager::currentQuest.empty()) {
        hairKey = characterName + "_Hair_Default";
        scalpKey = scalpName + "_Default";
    } else {
        hairKey = characterName + "_Hair";
        scalpKey = scalpName;
    }
    std::optional<HairData> hair;
    std::optional<ScalpData> scalp;
    // Without a pool or a scalp there is nothing to restore into.
    if (hairPool && scalpNode) {
        hair = LoadRecord<HairData>(hairKey);
        scalp = LoadRecord<ScalpData>(scalpKey);
    }
    // Called even when no record was read, since it also starts the wait that sets loadFinished.
    LoadData(hair, scalp);
    FreezeRootsRotations();
}

void HairStats::PrepareHairPoolForLoading() {
    hairCreators.clear();
    pointsRb.clear();
    activePointsRb.clear();
    strands.clear();
    activeAtStart.clear();
    Node* pool = hairPool.get();
    if (!pool) return;

    std::unordered_set<std::string> activeNames;
    // Two passes over the pool. The first notes which strands are active and switches all of them
    // on; the second collects strands and bodies, after which those not noted are switched off
    // again.
    for (HairCreator* hc : pool->GetComponentsInChildren<HairCreator>(true)) {
        // Must be read before the SetActive below, which would make the strand count as active.
        if (ActiveInPool(hc->node())) {
            activeAtStart.emplace_back(&hc->node());
            activeNames.insert(hc->node().name);
        }
        hc->node().SetActive(true);
    }
    std::vector<Node*> strandNodes;
    for (HairCreator* hc : pool->GetComponentsInChildren<HairCreator>(true)) {
        hairCreators.emplace_back(hc);
        // Follows the first child of each node from the root end to the tip. A node without a body
        // adds nothing to pointsRb, but the walk goes on below it. Records are restored by
        // position in this list, so its order must stay the same between saving and loading.
        for (Node* n = hc->node().childCount() > 0 ? hc->node().GetChild(0) : nullptr; n;
             n = n->childCount() > 0 ? n->GetChild(0) : nullptr)
            if (auto* body = n->GetComponent<RigidBody2D>()) pointsRb.emplace_back(body);
        strandNodes.push_back(&hc->node());
    }
    // Strands are matched by name, so names in a pool must be unique.
    for (Node* s : strandNodes)
        if (!activeNames.contains(s->name)) s->SetActive(false);

    // Takes its own copy to sort, so strandNodes keeps the pool order here.
    AssignDrawOrders(strandNodes);
    std::vector<Node*> sorted = strandNodes;
    // Stable, so strands at the same x keep their pool order and the result does not vary between
    // loads.
    std::stable_sort(sorted.begin(), sorted.end(), [](Node* a, Node* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (Node* s : sorted) strands.emplace_back(s);
    // The strands are back in their starting state now. LoadData collects once more after a record
    // may have switched others on.
    CollectActivePoints();
}

void HairStats::AssignDrawOrders(std::vector<Node*> strandNodes) {
    std::stable_sort(strandNodes.begin(), strandNodes.end(), [](Node* a, Node* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    auto assign = [](auto begin, auto end, bool right) {
        // Two separate counters running down. For a front, a back and a front strand from left to
        // right, rightLayer becomes 99, 49, 98, and the pass from the right gives leftLayer 98,
        // 49, 99. Up to 50 front strands (99 to 50) stay above every back strand's number.
        int back = 49, front = 99;
        for (auto it = begin; it != end; ++it) {
            auto* s = (*it)->template GetComponent<HairLayerSwitcher>();
            // A strand without a switcher uses up no number.
            if (!s) continue;
            // A reference, so the decrement below lowers the counter that was chosen.
            int& next = s->isBackHair ? back : front;
            (right ? s->rightLayer : s->leftLayer) = next--;
        }
    };
    assign(strandNodes.begin(), strandNodes.end(), true);
    // Reverse iterators walk the same sorted list from right to left, so one sort serves both
    // sides.
    assign(strandNodes.rbegin(), strandNodes.rend(), false);
}

bool HairStats::ActiveInPool(const Node& node) {
    // The walk stops at the "HairPool" without testing it, so neither the pool's own switch nor
    // anything above it counts. A node with no such parent is tested up to the top of its tree.
    for (const Node* n = &node; n && n->name != "HairPool"; n = n->parent())
        if (!n->activeSelf()) return false;
    return true;
}

void HairStats::CollectActivePoints() {
    activePointsRb.clear();
    // Copies the references in pointsRb order, so strands stay together and each runs from root to
    // tip.
    for (const auto& ref : pointsRb)
        if (RigidBody2D* body = ref.get(); body && ActiveInPool(body->node())) activePointsRb.push_back(ref);
}

void HairStats::LoadData(const std::optional<HairData>& hair, const std::optional<ScalpData>& scalp) {
    // Lowered before anything is restored; the save point filled in Awake reads it to avoid saving
    // a half-restored character.
    loadFinished = false;
    // Both records are needed. If either is missing, the strands, points and scalp stay as the
    // scene has them.
    if (hair && scalp) {
        currentHairData = hair;
        currentScalpData = scalp;
        std::vector<std::string> mismatches;

        // Scalp colours: one per mesh vertex, whatever the record holds.
        engine::MeshFilter* scalpHolder = hairScalp.get();
        std::vector<engine::Color32>& scalpColors = HairBehaviourController::scalpColors;
        // The colour given to vertices the record does not cover; plain white when there is no
        // scalp mesh holder.
        const engine::Color32 clean =
            scalpHolder ? ScalpMeshCreator::CleanColorOf(scalpHolder->node()) : engine::Color32{255, 255, 255, 255};
        scalpColors.clear();
        for (engine::Color32 c : scalp->colors) scalpColors.push_back(ScalpMeshCreator::FromRecord(c, clean));
        if (scalpHolder && scalpHolder->mesh) {
            const size_t vertices = static_cast<size_t>(scalpHolder->mesh->vertexCount());
            // Brings the list to one colour per vertex. 100 saved colours for 120 vertices gain 20
            // clean ones; 130 saved colours lose their last 10.
            if (scalpColors.size() != vertices) {
                mismatches.push_back(std::to_string(scalp->colors.size()) + " scalp colours for " +
                                     std::to_string(vertices) + " vertices");
                scalpColors.resize(vertices, clean);
            }
            scalpHolder->mesh->SetColors(scalpColors);
        }

        // Saved strands are the pool's first children, in order.
        Node* pool = hairPool.get();
        // Without a pool the count is 0, so the loop below never touches the null pointer.
        const size_t children = pool ? static_cast<size_t>(pool->childCount()) : 0;
        if (hair->positions.size() > children)
            mismatches.push_back(std::to_string(hair->positions.size()) + " strands for a pool of " +
                                 std::to_string(children));
        // Only the number of saved positions matters here, not their values. Strands are switched
        // on and never off, so those beyond that number keep the state they had.
        for (size_t i = 0; i < std::min(hair->positions.size(), children); ++i) {
            Node* child = pool->GetChild(static_cast<int>(i));
            if (!child->activeSelf()) child->SetActive(true);
        }

        // Stops at the shortest list. With 60 rotations, 58 scales and 65 points, 58 points are
        // restored and a mismatch is noted. When rotations and scales agree, having fewer of them
        // than points is accepted silently, and the remaining points keep their pose.
        const size_t bodies = std::min({hair->rotations.size(), hair->scales.size(), pointsRb.size()});
        if (hair->rotations.size() != hair->scales.size() || hair->rotations.size() > pointsRb.size())
            mismatches.push_back(std::to_string(hair->rotations.size()) + " rotations and " +
                                 std::to_string(hair->scales.size()) + " scales for " +
                                 std::to_string(pointsRb.size()) + " points");
        for (size_t a = 0; a < bodies; ++a) {
            RigidBody2D* body = pointsRb[a].get();
            if (!body) continue;
            // A negative saved scale is raised to 0, so a point cannot be mirrored. The scale is
            // local and the points are nested, so it also acts on everything further down the
            // chain.
            const float s = std::max(hair->scales[a], 0.0f);
            body->transform().SetLocalScale({s, s, s});
            body->transform().SetLocalEulerAngles({0, 0, hair->rotations[a]});
        }

        const size_t strandCount = std::min({hair->hairLengths.size(), hair->hairTypes.size(), hairCreators.size()});
        if (hair->hairLengths.size() != hair->hairTypes.size() || hair->hairLengths.size() > hairCreators.size())
            mismatches.push_back(std::to_string(hair->hairLengths.size()) + " texture lengths and " +
                                 std::to_string(hair->hairTypes.size()) + " texture types for " +
                                 std::to_string(hairCreators.size()) + " strands");
        // The record holds one flat colour list for all strands, and next runs on from strand to
        // strand. If the first strand holds 13 colours it takes entries 0 to 12, and the second
        // starts at 13. Strand order and the size of each colors list therefore decide who gets
        // which colour.
        size_t next = 0;
        bool colorsShort = false;
        for (size_t i = 0; i < strandCount; ++i) {
            HairCreator* hc = hairCreators[i].get();
            if (!hc) continue;
            hc->chosenTextureLength = hair->hairLengths[i];
            hc->chosenTextureType = hair->hairTypes[i];
            hc->RecalculateCurrentPointsCount();
            // Comes before the saved colours are copied in, so the record has the last word on
            // them.
            hc->RecalculateColors();
            hc->RecalculateMass();
            for (engine::Color32& c : hc->colors) {
                if (next >= hair->colors.size()) {
                    colorsShort = true;
                    // Leaves only the inner loop. Later strands still get their length and type,
                    // then stop at this check on their first colour and keep the recalculated
                    // ones.
                    break;
                }
                c = hair->colors[next++];
            }
        }
        // Leftover colours are reported only when every saved length found its strand; if some
        // strands were cut off, a surplus is expected and that mismatch is already noted. The "+"
        // in the text means that more colours were wanted than the record holds.
        if (colorsShort || (strandCount == hair->hairLengths.size() && next < hair->colors.size()))
            mismatches.push_back(std::to_string(hair->colors.size()) + " strand colours where " +
                                 std::to_string(next) + (colorsShort ? "+" : "") + " were used");
        if (!mismatches.empty()) {
            std::string text = "HairStats: the saved hair of \"" + CharacterName() + "\" does not fit its pool (";
            for (size_t i = 0; i < mismatches.size(); ++i) text += (i ? "; " : "") + mismatches[i];
            Log::Warning(text + "); what fits was restored");
        }
    }
    // Strands the record switched on belong to the tools as much as the others.
    CollectActivePoints();
    // A second load within the settle time cancels the first wait, which would otherwise raise
    // loadFinished too early for the new hair.
    if (finishing_) StopSequence(finishing_);
    finishing_ = StartSequence(FinishLoading());
}

engine::Sequence HairStats::FinishLoading() {
    co_await engine::Seconds{kLoadSettleTime};
    loadFinished = true;
}

void HairStats::FreezeRootsRotations() {
    for (const auto& ref : hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->variableForce) continue;
        Node& strand = hc->node();
        // Both levels must exist before the next line reads through them: the strand's first child
        // and the first child below that.
        if (strand.childCount() == 0 || strand.GetChild(0)->childCount() == 0) continue;
        // With the usual layout this is point "1", directly under "Root", so the chain's first
        // real point keeps its angle.
        if (auto* body = strand.GetChild(0)->GetChild(0)->GetComponent<RigidBody2D>()) body->SetFreezeRotation(true);
    }
}

bool HairStats::SaveHairData() {
    if (!hairPool) {
        Log::Warning("HairStats: no character's hair is loaded; nothing saved");
        return false;
    }
    // Built from the whole registry, inactive strands included, rather than from activePointsRb.
    HairData hair(hairCreators, pointsRb);
    if (hair.positions.empty() && !AllStrandsPresent()) {
        // Strands that are gone are not strands switched off: keep the record that has them.
        Log::Warning("HairStats: the strands of \"" + CharacterName() +
                     "\" are no longer there; the saved hair is kept as it was");
        return false;
    }
    currentHairData = std::move(hair);
    currentScalpData = ScalpData(HairBehaviourController::scalpColors);
    hairDataKey = CharacterName() + "_Hair";
    engine::MeshFilter* scalp = hairScalp.get();
    // Left empty when the scalp is gone; SaveRecords then stores the strands alone and returns
    // false.
    scalpDataKey = scalp ? scalp->node().name : std::string();
    return SaveRecords(hairDataKey, *currentHairData, scalpDataKey, *currentScalpData);
}

bool HairStats::AllStrandsPresent() {
    // An empty list counts as present, so a pool that never had strands can still be saved.
    return std::all_of(hairCreators.begin(), hairCreators.end(), [](const auto& ref) { return ref.get() != nullptr; });
}

void HairStats::SetSelectedCharacterInfo() {
    // The name is set whether or not the save below succeeds.
    GameManager::selectedCharacterName = CharacterName();
    SaveHairData();
}

void HairStats::DisableAllHairCreators() {
    for (const auto& ref : hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc) continue;
        Node& n = hc->node();
        if (auto* c = n.GetComponent<HairPointsPlacer>()) c->SetEnabled(false);
        if (auto* c = n.GetComponent<HairLayerSwitcher>()) c->SetEnabled(false);
        if (auto* c = n.GetComponent<engine::Animator>()) c->SetEnabled(false);
        hc->SetEnabled(false);
    }
}

void HairStats::Awake() {
    // The callback holds this object's pointer, so OnDestroy has to clear the save point before
    // the object goes away.
    GameManager::FillSavePoint(GameManager::SavePoint::Hair, *this, [this](GameManager::SaveOccasion occasion) {
        // A hair still loading is half restored: leaving then keeps what was saved before.
        if (occasion == GameManager::SaveOccasion::Leaving && !loadFinished) return;
        SaveHairData();
    });
}

void HairStats::OnDestroy() { GameManager::ClearSavePoint(GameManager::SavePoint::Hair, *this); }

void HairStats::Update() {
    if (savingInterval == 0) return;
    // With an interval of 10, time adds up until it passes 10 seconds, and the first later frame
    // without the button held saves. During a long drag the sum simply keeps growing.
    if (passedTime <= savingInterval || engine::Input::GetMouseButton(0)) {
        // Never in the middle of a drag: a late save waits for the release.
        passedTime += engine::Time::deltaTime();
        return;
    }
    if (hairPool) SaveHairData();
    // Reset even when there was no pool or the save failed, so the next attempt comes after a full
    // interval instead of on every frame.
    passedTime = 0;
}

namespace {
// The registry's static lists and references outlive the scene objects, so they are emptied by
// this hook. strands and activeAtStart belong to the component and are not touched.
const bool kResetRegistered = engine::ResetRegistry::Register("HairStats", [] {
    HairStats::pointsRb.clear();
    HairStats::activePointsRb.clear();
    HairStats::hairCreators.clear();
    HairStats::hairScalp = nullptr;
    HairStats::hairPool = HairStats::head = HairStats::face = HairStats::nose = HairStats::neck = nullptr;
    HairStats::loadFinished = false;
    HairStats::currentHairData.reset();
    HairStats::currentScalpData.reset();
    HairStats::hairDataKey.clear();
    HairStats::scalpDataKey.clear();
});
}  // namespace

}  // namespace hairsalon
