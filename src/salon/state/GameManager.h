#pragma once
// GameManager: the game's global state, read by every part of the game, and
// the save points. A persistent singleton: the first instance survives scene
// changes and recomputes the scene flags after every scene load; a later one
// removes its node at once.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace hairsalon {

class HairStats;
class TweenAnimator;

class GameManager : public engine::Component {
public:
    static GameManager* Instance() { return instance_.get(); }

    // The full-screen object tagged "WhiteBackground" and its tween animator, when a scene has one.
    static inline engine::Ref<engine::Image> whiteBackground;
    static inline engine::Ref<TweenAnimator> whiteBackgroundAnimator;
    // Set while a scene transition runs or a panel holds styling still: styling
    // input and most sounds do nothing.
    static inline bool pauseExecution = false;
    // Why the salon was entered.
    static inline bool hairstylingIsSelected = false;
    static inline bool dressupSelected = false;
    static inline bool photoshootSelected = false;
    // Which scene is active.
    static inline bool sceneIsHairstyling = false;
    static inline bool sceneIsPhotoEditing = false;
    static inline bool sceneIsGallery = false;
    static inline bool sceneIsMainMenu = false;
    static inline bool sceneIsProgress = false;
    static inline bool sceneIsPellimo = false;
    // The progress map has been shown once; its camera skips the opening move.
    static inline bool progressCameraAnimated = false;
    // Quest whose info panel the map opens with; -1 for none.
    static inline int questInfoSelected = -1;
    // Tile where the map's walking character was last shown.
    static inline int currentCharacterTile = 0;
    // Theme of the quest being played (urban 0 ... unicorn 6).
    static inline int questTheme = 0;
    // The quest being played; empty while the salon is entered freely.
    static inline std::string currentQuest;
    // Tutorial progress 0 to 5; 5 is finished.
    static inline int tutorialState = 0;
    static inline int totalAdsWatchedAmount = 0;
    static inline int adsForStarWatchedAmount = 0;
    static inline int adsForDoubleCoinsAmount = 0;
    // Kind of player: 2 for a record made by this version, 1 or 0 for older ones.
    static inline int playerType = 0;
    // Per-scene offers, back to true on every scene load.
    static inline bool canShowInterstitial = true;
    static inline bool canShowCoinsPanel = true;
    static inline bool canShowStarPanel = true;
    // The character being styled.
    static inline std::string selectedCharacterName = "Abby";
    // The scene's hair registry, found on every scene load.
    static inline engine::Ref<HairStats> hairStats;

    // Clears the three entry modes, then sets the one named "Hairstyling", "Dressup" or "Photoshoot".
    static void SelectStartingAction(std::string_view actionName);
    static void PauseExecution() { pauseExecution = true; }
    static void ResumeExecution() { pauseExecution = false; }
    // True when the pointer is over a UI element (tap handlers ignore such taps).
    static bool IsPointerOverUiObject();
    // Hair, player record, then the key-value store.
    static void SaveAllData();
    // What a scene switch and quitting save: the player record, and the salon's hair once it
    // has finished loading, so strokes since the last periodic save leave with the player.
    static void SaveOnLeaving();
    // Player record, then the key-value store.
    static void SaveQuestData();
    // Player record only.
    static void SaveGalleryData();

    // The handler run after every scene load.
    static void OnSceneLoaded(engine::Scene& scene);
    // Back to the initial values (tests).
    static void ResetState();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameManager> instance_;
    int handlerId_ = 0;
};

}  // namespace hairsalon
