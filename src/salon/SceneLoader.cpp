/*
 * Passes the given scene name straight to the engine's SceneManager.
 */
#include "src/salon/SceneLoader.h"

#include "engine/core/SceneManager.h"

namespace hairsalon {

void SceneLoader::LoadScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

}  // namespace hairsalon
