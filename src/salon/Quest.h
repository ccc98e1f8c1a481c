#pragma once
// Quest: one tile of the progress map: who comes to the salon, in which theme, what she
// wants, and the hues her hairstyle is judged by (degrees, or fractions of the wheel).
#include <string>

#include "src/salon/QuestObjective.h"
#include "src/salon/ThemeController.h"

namespace hairsalon {

struct Quest {
    std::string questCharacterName;
    float minHairColorHue1 = 0;
    float maxHairColorHue1 = 0;
    float minHairColorHue2 = 0;
    float maxHairColorHue2 = 0;
    // The tile number, 0 to 20.
    int index = 0;
    ThemeController::Theme questTheme = ThemeController::Theme::urban;
    QuestObjective objective = QuestObjective::doUrbanHairstyle1;

    // The name the game state knows the quest being played by ("Quest0" ... "Quest20").
    std::string Name() const { return "Quest" + std::to_string(index); }
};

}  // namespace hairsalon
