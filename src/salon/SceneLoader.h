#pragma once
// SceneLoader: replaces the scene at once, with no overlay and no saving (for buttons).
#include <string>

#include "engine/core/Component.h"

namespace hairsalon {

class SceneLoader : public engine::Component {
public:
    void LoadScene(const std::string& sceneName);
};

}  // namespace hairsalon
