/*
 * Switches themes and records their looks from the keyboard, in the authoring environment only. A
 * number key passes the theme's index to the drop-down beside this component and then to the
 * ThemeController; K asks the controller's themed objects to store their data under the selected
 * theme.
 */
#include "content/dev/ThemeAuthoringKeys.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/ThemeSelectionController.h"
#include "src/salon/state/DataManager.h"

namespace content {

void ThemeAuthoringKeys::Update() {
    if (!hairsalon::DataManager::authoringEnvironment()) return;
    hairsalon::ThemeController* themes = hairsalon::ThemeController::Instance();
    if (!themes) return;
    for (int i = 0; i < hairsalon::ThemeController::THEME_COUNT; ++i) {
        // Keys count from 1 and themes from 0: key "3" picks theme 2.
        if (!engine::Input::GetKeyDown(std::to_string(i + 1))) continue;
        // The drop-down is optional; without one on this node the salon still changes theme.
        if (auto* dropdown = GetComponent<hairsalon::ThemeSelectionController>()) {
            dropdown->dropdownValue = i;
            dropdown->SelectTheme();
        }
        themes->ChangeTheme(i);
    }
    // Handled after the number keys, so selectedTheme is read once a theme change of the same
    // frame has been made.
    if (engine::Input::GetKeyDown("K")) {
        int captured = 0;
        // References whose object is gone are skipped and not counted.
        for (const engine::Ref<hairsalon::ThemeProperties>& ref : themes->themedObjects())
            if (hairsalon::ThemeProperties* p = ref.get()) {
                p->CollectThemesData(themes->selectedTheme);
                ++captured;
            }
        engine::Log::Info("Themes: captured " + std::to_string(captured) + " objects into " +
                          hairsalon::ThemeController::THEME_NAMES[static_cast<int>(themes->selectedTheme)]);
    }
}

}  // namespace content
