#pragma once
// GameManager: the game's global state, read by every part of the game, and
// the save points. A persistent singleton: the first instance survives scene
// changes and recomputes the scene flags after every scene load; a later one
// removes its node at once.
//
// It reads nothing of the game above it: whatever it saves fills a save point
// (a slot) itself, so the state stays a leaf every floor may include.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace hairsalon {

class GameManager : public engine::Component {
public:
    // The save points, in the order SaveAllData saves them.
    enum class SavePoint { Hair, Accessories, Foam, Player };
    // Why a save point is asked to save: on request, or because the scene is being left.
    enum class SaveOccasion { Request, Leaving };
    using SaveFunction = std::function<void(SaveOccasion)>;

    static GameManager* Instance() { return instance_.get(); }

    // The full-screen object tagged "WhiteBackground", when a scene has one.
    static inline engine::Ref<engine::Image> whiteBackground;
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
    // What a scene switch and quitting save: the player record, then the hair (which keeps
    // itself out while it is still loading), so strokes since the last periodic save leave
    // with the player.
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
    struct SaveSlot {
        engine::Ref<engine::Component> owner;
        SaveFunction save;
    };
    // Asks one save point to save, when its owner is alive.
    static void Save(SavePoint point, SaveOccasion occasion);

    static inline std::array<SaveSlot, 4> savePoints_;
    static inline engine::Ref<GameManager> instance_;
    int handlerId_ = 0;
};

}  // namespace hairsalon
