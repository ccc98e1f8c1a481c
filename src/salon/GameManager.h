#pragma once
// GameManager: the game's global state. For now only the two flags the sound
// controllers read; the rest of the game state joins it later.

namespace hairsalon {

class GameManager {
public:
    // Set while the game is paused (ads, overlays): most sounds stay silent.
    static inline bool pauseExecution = false;
    // True while the active scene is the hair-styling salon.
    static inline bool sceneIsHairstyling = false;
};

}  // namespace hairsalon
