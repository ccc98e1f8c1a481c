/*
 * Passes scene requests to ScenesManagement, moving the tutorial state on first when the salon is
 * left.
 */
#include "src/salon/ScenesLoaderWrapper.h"

#include "src/publisher/storage/SavedData.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void ScenesLoaderWrapper::LoadSceneAsync(const std::string& sceneName) {
    if (ScenesManagement* s = ScenesManagement::Instance()) s->LoadAnySceneAsync(sceneName);
}

// Other states pass unchanged: 3 gives 5, 6 stays 6.
int ScenesLoaderWrapper::NextTutorialState(int state) {
    if (state >= 2 && state <= 4) return 5;
    if (state == 1) return 0;
    return state;
}

void ScenesLoaderWrapper::LoadNextScene() {
    GameManager::tutorialState = NextTutorialState(GameManager::tutorialState);
    SavedData::SetInt("tutorial_state", GameManager::tutorialState);
    // Saved before the switch, so the new state is kept even without a ScenesManagement.
    SavedData::Save();
    LoadSceneAsync("ProgressScene");
}

}  // namespace hairsalon
