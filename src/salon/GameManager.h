#pragma once
// GameManager: the game's global state. For now only the flags the sound
// controllers and the hair registry read; the rest of the game state joins it later.
#include <string>

namespace hairsalon {

class GameManager {
public:
    // Set while the game is paused (ads, overlays): most sounds stay silent.
    static inline bool pauseExecution = false;
    // True while the active scene is the hair-styling salon.
    static inline bool sceneIsHairstyling = false;
    // The character being styled.
    static inline std::string selectedCharacterName = "Abby";
    // The quest being played; empty while none is. The hair registry starts a
    // quest from the character's default hair instead of the saved one.
    static inline std::string currentQuest;
};

}  // namespace hairsalon
