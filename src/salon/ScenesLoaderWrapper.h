#pragma once
// ScenesLoaderWrapper: scene switches behind the overlay, for buttons.
#include <string>

#include "engine/core/Component.h"

namespace hairsalon {

class ScenesLoaderWrapper : public engine::Component {
public:
    void LoadSceneAsync(const std::string& sceneName);
    // Leaves the salon for the map during the tutorial: states 2 to 4 finish it,
    // state 1 goes back to 0.
    void LoadNextScene();
    static int NextTutorialState(int state);
};

}  // namespace hairsalon
