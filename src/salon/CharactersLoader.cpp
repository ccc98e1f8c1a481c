/*
 * Decides whether a character may be picked and, if so, sets up the shared game state and requests
 * the salon scene. LoadCharacter checks IsAvailable first, which relies on UnlockTile.
 */
#include "src/salon/CharactersLoader.h"

#include "src/presentation/SoundsController.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/ThemeSelectionController.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

int CharactersLoader::UnlockTile(std::string_view name) {
    for (const auto& [character, tile] : TILE_LOCKS)
        if (name == character) return tile;
    return -1;
}

bool CharactersLoader::IsAvailable(std::string_view name) {
    const int tile = UnlockTile(name);
    if (tile < 0) return true;
    const PlayerController* pc = PlayerController::Instance();
    if (!pc) return false;
    const auto& stars = pc->player.tilesStars;
    // Daisy's tile 3 needs at least four entries and stars[3] above 0; a shorter list counts as
    // locked.
    return tile < static_cast<int>(stars.size()) && stars[static_cast<size_t>(tile)] > 0;
}

void CharactersLoader::LoadCharacter(const std::string& name) {
    if (!IsAvailable(name)) return;
    ThemeSelectionController::SelectRandomTheme();
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce("GeneralClick");
    // Set before the load is requested, because CharacterLoader reads this name when the salon
    // starts.
    GameManager::selectedCharacterName = name;
    GameManager::SelectStartingAction("Hairstyling");
    if (auto* scenes = ScenesManagement::Instance()) scenes->LoadAnySceneAsync("HairstylingScene");
}

}  // namespace hairsalon
