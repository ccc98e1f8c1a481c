#include "src/salon/state/GameManager.h"

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "src/hair/HairStats.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"

namespace hairsalon {

void GameManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(&node());
        return;
    }
    instance_ = this;
    engine::SceneManager::DontDestroyOnLoad(&node());
    handlerId_ = engine::SceneManager::AddLoadedHandler(OnSceneLoaded);
}

void GameManager::OnDestroy() {
    if (instance_.get() != this) return;
    engine::SceneManager::RemoveLoadedHandler(handlerId_);
    instance_.Reset();
}

void GameManager::SelectStartingAction(std::string_view actionName) {
    dressupSelected = photoshootSelected = hairstylingIsSelected = false;
    if (actionName == "Hairstyling") hairstylingIsSelected = true;
    if (actionName == "Dressup") dressupSelected = true;
    if (actionName == "Photoshoot") photoshootSelected = true;
}

bool GameManager::IsPointerOverUiObject() { return engine::EventSystem::IsPointerOverGameObject(); }

void GameManager::SaveAllData() {
    if (HairStats* h = hairStats.get()) h->SaveHairData();
    if (PlayerController* p = PlayerController::Instance()) p->SavePlayerData();
    SavedData::Save();
}

void GameManager::SaveOnLeaving() {
    if (PlayerController* p = PlayerController::Instance()) p->SavePlayerData();
    if (HairStats* h = hairStats.get(); h && HairStats::loadFinished) h->SaveHairData();
}

void GameManager::SaveQuestData() {
    if (PlayerController* p = PlayerController::Instance()) p->SavePlayerData();
    SavedData::Save();
}

void GameManager::SaveGalleryData() {
    if (PlayerController* p = PlayerController::Instance()) p->SavePlayerData();
}

void GameManager::OnSceneLoaded(engine::Scene& scene) {
    tutorialState = SavedData::GetInt("tutorial_state", 0);
    canShowInterstitial = canShowCoinsPanel = canShowStarPanel = true;
    playerType = SavedData::GetInt("player_type", 0);
    totalAdsWatchedAmount = SavedData::GetInt("total_ads_watched", 0);
    adsForStarWatchedAmount = SavedData::GetInt("ads_for_star_watched", 0);
    adsForDoubleCoinsAmount = SavedData::GetInt("ads_watched_for_double_coins", 0);

    // The authoring copy of the salon counts as the salon by its short name.
    std::string_view name = scene.name();
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    sceneIsHairstyling = name == "HairstylingScene";
    sceneIsPhotoEditing = name == "PhotoEditingScene";
    sceneIsGallery = name == "GalleryScene";
    sceneIsMainMenu = name == "MainMenuScene" || name == "MainMenuScene2";
    sceneIsProgress = name == "ProgressScene";
    sceneIsPellimo = name == "Pellimo_Intro";

    if (!sceneIsProgress) questInfoSelected = -1;
    if (engine::Node* white = engine::Node::FindWithTag("WhiteBackground")) {
        whiteBackground = white->GetComponent<engine::Image>();
        whiteBackgroundAnimator = white->GetComponent<TweenAnimator>();
    }
    if (sceneIsPhotoEditing) photoshootSelected = true;
    if (sceneIsProgress) photoshootSelected = false;
    hairStats = scene.GetComponentInRoots<HairStats>(true);
    engine::App::SetTargetFrameRate(60);
    if (!sceneIsHairstyling) currentQuest.clear();
}

void GameManager::ResetState() {
    whiteBackground = nullptr;
    whiteBackgroundAnimator = nullptr;
    pauseExecution = hairstylingIsSelected = dressupSelected = photoshootSelected = false;
    sceneIsHairstyling = sceneIsPhotoEditing = sceneIsGallery = sceneIsMainMenu = sceneIsProgress = sceneIsPellimo = false;
    progressCameraAnimated = false;
    questInfoSelected = -1;
    currentCharacterTile = 0;
    questTheme = 0;
    currentQuest.clear();
    tutorialState = totalAdsWatchedAmount = adsForStarWatchedAmount = adsForDoubleCoinsAmount = playerType = 0;
    canShowInterstitial = canShowCoinsPanel = canShowStarPanel = true;
    selectedCharacterName = "Abby";
    hairStats = nullptr;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("GameManager", [] { GameManager::ResetState(); });
}  // namespace

}  // namespace hairsalon
