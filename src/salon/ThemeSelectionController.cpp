/*
 * Writes the player's selected theme, either drawn at random from the reached ones or taken from a
 * drop-down. Both ways do nothing without a PlayerController, and neither saves the record.
 */
#include "src/salon/ThemeSelectionController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "src/salon/ThemeController.h"
#include "src/salon/player/PlayerController.h"

namespace hairsalon {

void ThemeSelectionController::SelectRandomTheme() {
    PlayerController* pc = PlayerController::Instance();
    if (!pc) return;
    if (ThemeController::themeForRun >= 0) {
        pc->player.selectedTheme = ThemeController::themeForRun;
        return;
    }
    // Past the last tile every theme is open; never beyond the seventh.
    const int last = std::clamp(pc->player.tileReached / 3, 0, ThemeController::THEME_COUNT - 1);
    // The upper bound is exclusive: tileReached 7 gives last 2, and the draw is 0, 1 or 2.
    pc->player.selectedTheme = engine::Random::Range(0, last + 1);
}

void ThemeSelectionController::SelectTheme() const {
    if (PlayerController* pc = PlayerController::Instance())
        pc->player.selectedTheme = static_cast<int>(ThemeController::ThemeFromInt(dropdownValue));
}

}  // namespace hairsalon
