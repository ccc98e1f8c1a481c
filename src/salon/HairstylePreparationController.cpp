/*
 * Offers the roster's characters as a list and reloads the authoring salon with the chosen one.
 */
#include "src/salon/HairstylePreparationController.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

const std::vector<std::string>& HairstylePreparationController::CharacterList() { return CharacterRoster::Names(); }

void HairstylePreparationController::Awake() {
    options = CharacterList();
    auto it = std::find(options.begin(), options.end(), GameManager::selectedCharacterName);
    // A name that is not in the list selects the first entry.
    selected = it == options.end() ? 0 : static_cast<int>(it - options.begin());
}

void HairstylePreparationController::ReloadScene() {
    // Also covers an empty list, where even index 0 is out of range.
    if (selected < 0 || selected >= static_cast<int>(options.size())) return;
    // Set before the load, so the new scene starts with the chosen name.
    GameManager::selectedCharacterName = options[static_cast<size_t>(selected)];
    engine::SceneManager::LoadScene(AUTHORING_SALON);
}

}  // namespace hairsalon
