/*
 * Counts the visit once, when the component starts: it reads the stored number for the selected
 * character, advances it and reports it before saving. The selected character must therefore be
 * set before this scene starts.
 */
#include "src/salon/HairstylesCounter.h"

#include <string>

#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {

void HairstylesCounter::Start() {
    if (TutorialController::Instance()) return;
    const std::string& name = GameManager::selectedCharacterName;
    const std::string key = name + HAIRSTYLES_MADE_SUFFIX;
    charHairstylesAmount = SavedData::NextCount(SavedData::GetInt(key, 0));
    if (auto* events = GameEventsManager::Instance()) events->SetHairstylesMadeWithCharacterAmount(name, charHairstylesAmount);
    SavedData::SetInt(key, charHairstylesAmount);
    SavedData::Save();
}

}  // namespace hairsalon
