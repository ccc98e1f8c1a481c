#pragma once
// GameManager: the game's global state, read by every part of the game, and
// the save points. A persistent singleton: the first instance survives scene
// changes and recomputes the scene flags after every scene load; a later one
// removes its node at once.
//
// It reads nothing of the game above it: whatever it saves fills a save point
// (a slot) itself, so the state stays a leaf every floor may include.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace hairsalon {

class GameEventsManager;

class GameManager : public engine::Component {
public:
    // The save points: SaveAllData saves the first four in this order; NewPhoto is the album's
    // photo placed in this visit, which only leaving saves.
    enum class SavePoint { Hair, Accessories, Foam, Player, NewPhoto };
    // Why a save point is asked to save: on request, or because the scene is being left.
    enum class SaveOccasion { Request, Leaving };
    using SaveFunction = std::function<void(SaveOccasion)>;

    static GameManager* Instance() { return instance_.get(); }

    struct SaveSlot {
        engine::Ref<engine::Component> owner;
        SaveFunction save;
    };
    // The global state as a new game starts it: every field and its initial value, written
    // once. ResetState assigns a fresh State, so a field added here cannot outlive a test.
    struct State {
        // The full-screen object tagged "WhiteBackground", when a scene has one.
        engine::Ref<engine::Image> whiteBackground;
        // Set while a scene transition runs or a panel holds styling still: styling
        // input and most sounds do nothing.
        bool pauseExecution = false;
        // Why the salon was entered.
        bool hairstylingIsSelected = false;
        bool dressupSelected = false;
        bool photoshootSelected = false;
        // Which scene is active.
        bool sceneIsHairstyling = false;
        bool sceneIsPhotoEditing = false;
        bool sceneIsGallery = false;
        bool sceneIsMainMenu = false;
        bool sceneIsProgress = false;
        bool sceneIsPellimo = false;
        // The progress map has been shown once; its camera skips the opening move.
        bool progressCameraAnimated = false;
        // Quest whose info panel the map opens with; -1 for none.
        int questInfoSelected = -1;
        // Tile where the map's walking character was last shown.
        int currentCharacterTile = 0;
        // Theme of the quest being played (urban 0 ... unicorn 6).
        int questTheme = 0;
        // The quest being played; empty while the salon is entered freely.
        std::string currentQuest;
        // Tutorial progress 0 to 5; 5 is finished.
        int tutorialState = 0;
        int totalAdsWatchedAmount = 0;
        int adsForStarWatchedAmount = 0;
        int adsForDoubleCoinsAmount = 0;
        // Kind of player: 2 for a record made by this version, 1 or 0 for older ones.
        int playerType = 0;
        // Per-scene offers, back to true on every scene load.
        bool canShowInterstitial = true;
        bool canShowCoinsPanel = true;
        bool canShowStarPanel = true;
        // The character being styled.
        std::string selectedCharacterName = "Abby";
        // The save points' owners and what they save (FillSavePoint), in SavePoint order.
        std::array<SaveSlot, 5> savePoints;
    };
    static State state;

    // The fields by their own names.
    static inline engine::Ref<engine::Image>& whiteBackground = state.whiteBackground;
    static inline bool& pauseExecution = state.pauseExecution;
    static inline bool& hairstylingIsSelected = state.hairstylingIsSelected;
    static inline bool& dressupSelected = state.dressupSelected;
    static inline bool& photoshootSelected = state.photoshootSelected;
    static inline bool& sceneIsHairstyling = state.sceneIsHairstyling;
    static inline bool& sceneIsPhotoEditing = state.sceneIsPhotoEditing;
    static inline bool& sceneIsGallery = state.sceneIsGallery;
    static inline bool& sceneIsMainMenu = state.sceneIsMainMenu;
    static inline bool& sceneIsProgress = state.sceneIsProgress;
    static inline bool& sceneIsPellimo = state.sceneIsPellimo;
    static inline bool& progressCameraAnimated = state.progressCameraAnimated;
    static inline int& questInfoSelected = state.questInfoSelected;
    static inline int& currentCharacterTile = state.currentCharacterTile;
    static inline int& questTheme = state.questTheme;
    static inline std::string& currentQuest = state.currentQuest;
    static inline int& tutorialState = state.tutorialState;
    static inline int& totalAdsWatchedAmount = state.totalAdsWatchedAmount;
    static inline int& adsForStarWatchedAmount = state.adsForStarWatchedAmount;
    static inline int& adsForDoubleCoinsAmount = state.adsForDoubleCoinsAmount;
    static inline int& playerType = state.playerType;
    static inline bool& canShowInterstitial = state.canShowInterstitial;
    static inline bool& canShowCoinsPanel = state.canShowCoinsPanel;
    static inline bool& canShowStarPanel = state.canShowStarPanel;
    static inline std::string& selectedCharacterName = state.selectedCharacterName;

    // A reason's own count of rewarded ads watched: the counter, its key in the store and its report.
    struct AdCounter {
        int& count;
        const char* key;
        void (GameEventsManager::*report)(int32_t);
    };
    // The bookkeeping of a rewarded ad watched to the end, for every reason alike: the reason's
    // counter (when it has one) and totalAdsWatchedAmount grow by one, are reported to the game
    // events and written to the store, the reason's first, and the store is saved.
    static void RewardedAdWatched(std::optional<AdCounter> reason = std::nullopt);

    // Clears the three entry modes, then sets the one named "Hairstyling", "Dressup" or "Photoshoot".
    static void SelectStartingAction(std::string_view actionName);
    static void PauseExecution() { pauseExecution = true; }
    static void ResumeExecution() { pauseExecution = false; }
    // True when the pointer is over a UI element (tap handlers ignore such taps).
    static bool IsPointerOverUiObject();
    // An owner fills its save point in Awake and clears it in OnDestroy; a point whose owner
    // is gone is empty. Filling a filled point replaces it; clearing by another owner does nothing.
    static void FillSavePoint(SavePoint point, engine::Component& owner, SaveFunction save);
    static void ClearSavePoint(SavePoint point, const engine::Component& owner);
    // Every save point in order (hair, accessories, foam, player), then the key-value store.
    static void SaveAllData();
    // What a scene switch and quitting save: a photo newly placed in the album, the player
    // record, then the hair (which keeps itself out while it is still loading) and the foam on
    // it, so strokes since the last periodic save leave with the player.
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
    // Asks one save point to save, when its owner is alive.
    static void Save(SavePoint point, SaveOccasion occasion);

    static inline engine::PersistentSingleton<GameManager> instance_;
    int handlerId_ = 0;
};

}  // namespace hairsalon
