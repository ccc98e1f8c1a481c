/*
 * Passes item choices on to the character's DressUpLoader and keeps the markers and tabs in step
 * with them. Costumes and holdables are single choices, so all their markers go dark before one is
 * lit, while decoration markers add up and are switched off one by one. The three Change methods
 * touch markers only while sceneIsHairstyling is set; clothes change either way.
 */
#include "src/decor/DressUpController.h"

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "src/decor/DressUpLoader.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

void SetAll(const DressUpController::Nodes& nodes, bool active) {
    for (const auto& ref : nodes)
        if (engine::Node* n = ref.get()) n->SetActive(active);
}

// A number outside the list changes nothing.
void SetOne(const DressUpController::Nodes& nodes, int index, bool active) {
    if (index < 0 || static_cast<size_t>(index) >= nodes.size()) return;
    if (engine::Node* n = nodes[static_cast<size_t>(index)].get()) n->SetActive(active);
}

void EnableCategory(const DressUpController::Nodes& toggles, const DressUpController::Nodes& bars, int index) {
    // Both lists go dark before one entry of each is lit, so an index out of range leaves the
    // whole group off.
    SetAll(toggles, false);
    SetAll(bars, false);
    SetOne(toggles, index, true);
    SetOne(bars, index, true);
}

}  // namespace

void DressUpController::Awake() { instance_ = this; }

void DressUpController::OnDestroy() {
    // Only the registered instance clears the pointer; if a newer one has already run Awake,
    // destroying the older one leaves it in place.
    if (instance_.get() == this) instance_.Reset();
}

void DressUpController::Start() {
    if (!dressUpLoader && node().scene()) dressUpLoader = node().scene()->GetComponentInRoots<DressUpLoader>();
    if (GameManager::sceneIsHairstyling) {
        EnableDressupCategory(0);
        EnableDecorationsCategory(0);
    }
}

void DressUpController::EnableDressupCategory(int index) { EnableCategory(activeDressUpCategoryToggles, dressbars, index); }

void DressUpController::EnableDecorationsCategory(int index) {
    EnableCategory(activeDecorationsCategoryToggles, decorationbars, index);
}

void DressUpController::ChangeCostume(int number) {
    const bool salon = GameManager::sceneIsHairstyling;
    if (salon) SetAll(dressUpSelectionMarkers, false);
    // The salon seats its character after this controller started.
    if (!dressUpLoader && node().scene()) dressUpLoader = node().scene()->GetComponentInRoots<DressUpLoader>();
    // The number is not checked here. With -1 the loader wears no costume, and SetOne below lights
    // no marker.
    if (DressUpLoader* loader = dressUpLoader.get()) loader->ChangeClothes(DressUpLoader::ClothesType::costume, number);
    if (salon) SetOne(dressUpSelectionMarkers, number, true);
}

void DressUpController::ChangeHoldable(int number) {
    // Looked up by name on each call instead of using dressUpLoader, so the item goes to whichever
    // character is selected now. If none is found, only the markers change.
    engine::Node* character = engine::Node::Find(GameManager::selectedCharacterName);
    DressUpLoader* loader = character ? character->GetComponent<DressUpLoader>() : nullptr;
    if (loader) loader->ChangeClothes(DressUpLoader::ClothesType::holdable, number);
    if (GameManager::sceneIsHairstyling) {
        SetAll(holdablesSelectionMarkers, false);
        SetOne(holdablesSelectionMarkers, number, true);
    }
}

void DressUpController::ChangeDecoration(int index) {
    // There is no SetAll here, so markers of earlier decorations stay lit.
    if (GameManager::sceneIsHairstyling) SetOne(decorationsSelectionMarkers, index, true);
}

void DressUpController::DisableDecorationsSelectionMarker(int index) { SetOne(decorationsSelectionMarkers, index, false); }

void DressUpController::Reset() { instance_.Reset(); }

namespace {
// Registered during static initialization, so the registry can clear the static instance_ without
// an object of this class.
const bool kResetRegistered = engine::ResetRegistry::Register("DressUpController", [] { DressUpController::Reset(); });
}

}  // namespace hairsalon
