/*
 * Forwards member calls to GameManager's static save functions and keeps no state itself.
 */
#include "src/salon/GameManagerWrapper.h"

#include "src/salon/state/GameManager.h"

namespace hairsalon {

void GameManagerWrapper::SaveAllData() { GameManager::SaveAllData(); }
void GameManagerWrapper::SaveGalleryData() { GameManager::SaveGalleryData(); }

}  // namespace hairsalon
