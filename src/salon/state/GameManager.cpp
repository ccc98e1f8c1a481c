/*
 * Keeps the game-wide state in one static struct and brings it up to date on every scene load. The
 * instance that claims the singleton registers OnSceneLoaded, which rereads the stored counters
 * and derives the scene flags from the scene's name. Owners elsewhere put save functions into
 * slots, and the save operations run chosen slots in a fixed order.
 */
#include "src/salon/state/GameManager.h"

#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameEventsManager.h"

namespace hairsalon {

// The header's references are bound to the members of this one object, so a reset has to assign
// into it.
GameManager::State GameManager::state;

void GameManager::Awake() {
    // A duplicate leaves before registering, otherwise the handler would be added a second time.
    if (!instance_.Claim(*this)) return;
    handlerId_ = engine::SceneManager::AddLoadedHandler(OnSceneLoaded);
}

void GameManager::OnDestroy() {
    if (instance_.Release(*this)) engine::SceneManager::RemoveLoadedHandler(handlerId_);
}

void GameManager::SelectStartingAction(std::string_view actionName) {
    // A name that matches none of the three leaves every mode off.
    dressupSelected = photoshootSelected = hairstylingIsSelected = false;
    if (actionName == "Hairstyling") hairstylingIsSelected = true;
    if (actionName == "Dressup") dressupSelected = true;
    if (actionName == "Photoshoot") photoshootSelected = true;
}

bool GameManager::IsPointerOverUiObject() { return engine::EventSystem::IsPointerOverGameObject(); }

void GameManager::FillSavePoint(SavePoint point, engine::Component& owner, SaveFunction save) {
    // The enum value is the array index, so a new save point needs a larger savePoints array.
    state.savePoints[static_cast<size_t>(point)] = {engine::Ref<engine::Component>(&owner), std::move(save)};
}

void GameManager::ClearSavePoint(SavePoint point, const engine::Component& owner) {
    SaveSlot& slot = state.savePoints[static_cast<size_t>(point)];
    // A new owner may have filled the slot before the old one is destroyed; the comparison keeps
    // the newer entry.
    if (slot.owner.get() == &owner) slot = {};
}

void GameManager::Save(SavePoint point, SaveOccasion occasion) {
    const SaveSlot& slot = state.savePoints[static_cast<size_t>(point)];
    // The owner is tested first because the function may use it; calling an empty std::function
    // would throw.
    if (slot.owner && slot.save) slot.save(occasion);
}

void GameManager::SaveAllData() {
    for (SavePoint point : {SavePoint::Hair, SavePoint::Accessories, SavePoint::Foam, SavePoint::Player})
        Save(point, SaveOccasion::Request);
    SavedData::Save();
}

void GameManager::SaveOnLeaving() {
    // Unlike SaveAllData, this neither asks the accessories nor saves the key-value store.
    Save(SavePoint::NewPhoto, SaveOccasion::Leaving);
    Save(SavePoint::Player, SaveOccasion::Leaving);
    Save(SavePoint::Hair, SaveOccasion::Leaving);
    Save(SavePoint::Foam, SaveOccasion::Leaving);
}

void GameManager::SaveQuestData() {
    Save(SavePoint::Player, SaveOccasion::Request);
    SavedData::Save();
}

void GameManager::SaveGalleryData() { Save(SavePoint::Player, SaveOccasion::Request); }

void GameManager::RewardedAdWatched(std::optional<AdCounter> reason) {
    // AdCounter holds a reference, so this raises the caller's own counter although the reason was
    // passed by value.
    if (reason) reason->count = SavedData::NextCount(reason->count);
    totalAdsWatchedAmount = SavedData::NextCount(totalAdsWatchedAmount);
    // Without an events instance the reports are skipped, but the counts are still stored below.
    if (GameEventsManager* events = GameEventsManager::Instance()) {
        if (reason) (events->*reason->report)(reason->count);
        events->SetTotalAdsWatchedAmount(totalAdsWatchedAmount);
    }
    if (reason) SavedData::SetInt(reason->key, reason->count);
    SavedData::SetInt("total_ads_watched", totalAdsWatchedAmount);
    SavedData::Save();
}

void GameManager::OnSceneLoaded(engine::Scene& scene) {
    // The store overwrites memory on every load, so a counter changed without SetInt is lost at
    // the next scene change.
    tutorialState = SavedData::GetInt("tutorial_state", 0);
    canShowInterstitial = canShowCoinsPanel = canShowStarPanel = true;
    playerType = SavedData::GetInt("player_type", 0);
    totalAdsWatchedAmount = SavedData::GetInt("total_ads_watched", 0);
    adsForStarWatchedAmount = SavedData::GetInt("ads_for_star_watched", 0);
    adsForDoubleCoinsAmount = SavedData::GetInt("ads_watched_for_double_coins", 0);

    // The authoring copy of the salon counts as the salon by its short name.
    std::string_view name = scene.name();
    // "Some/HairstylingScene" becomes "HairstylingScene"; a name without a slash stays whole.
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    sceneIsHairstyling = name == "HairstylingScene";
    sceneIsPhotoEditing = name == "PhotoEditingScene";
    sceneIsGallery = name == "GalleryScene";
    sceneIsMainMenu = name == "MainMenuScene" || name == "MainMenuScene2";
    sceneIsProgress = name == "ProgressScene";
    sceneIsPellimo = name == "Pellimo_Intro";

    if (!sceneIsProgress) questInfoSelected = -1;
    if (engine::Node* white = engine::Node::FindWithTag("WhiteBackground"))
        whiteBackground = white->GetComponent<engine::Image>();
    // Other scenes leave this mode alone, so a choice made before a load survives it.
    if (sceneIsPhotoEditing) photoshootSelected = true;
    if (sceneIsProgress) photoshootSelected = false;
    engine::App::SetTargetFrameRate(60);
    if (!sceneIsHairstyling) currentQuest.clear();
}

// This empties the save points too, so owners still alive must fill theirs again.
void GameManager::ResetState() { state = State{}; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("GameManager", [] { GameManager::ResetState(); });
}  // namespace

}  // namespace hairsalon
