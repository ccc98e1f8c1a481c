#pragma once
// ThemeSelectionController: picks the salon's theme when a character is picked, among
// the themes the player has reached; authoring sets it from a drop-down.
#include "engine/core/Component.h"

namespace hairsalon {

class ThemeSelectionController : public engine::Component {
public:
    // The authoring drop-down's value (a theme number).
    int dropdownValue = 0;

    // Player.selectedTheme := a uniform draw from 0 to tileReached div 3 (the run's fixed
    // theme instead, when one is set).
    static void SelectRandomTheme();
    // Player.selectedTheme := the drop-down's value.
    void SelectTheme() const;
};

}  // namespace hairsalon
