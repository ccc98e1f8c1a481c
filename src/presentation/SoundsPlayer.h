#pragma once
// SoundsPlayer: the common sound operations for controls and animation events,
// passed on to the scene's SoundsController (nothing happens without one).
#include <string_view>

#include "engine/core/Component.h"

namespace hairsalon {

class SoundsPlayer : public engine::Component {
public:
    void PlayOnce(std::string_view name);
    // For the loading screen, which plays while the game is paused.
    void PlayOnceLoader(std::string_view name);
    void PlayOneShot(std::string_view name);
    void PlayWithPreLoop(std::string_view name);
};

}  // namespace hairsalon
