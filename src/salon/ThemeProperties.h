#pragma once
// ThemeProperties: carried by every salon object that changes with the theme; one
// ThemeData per theme, applied by ThemeController.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "src/salon/ThemeController.h"
#include "src/salon/state/ThemeData.h"

namespace hairsalon {

class ThemeProperties : public engine::Component {
public:
    ThemeData defaultTheme;  // urban
    ThemeData witchTheme;
    ThemeData royalTheme;
    ThemeData pirateTheme;
    ThemeData mermaidTheme;
    ThemeData alienTheme;
    ThemeData unicornTheme;

    // The seven fields in theme order, and by theme; rebuilt by InitializeThemesData.
    std::vector<ThemeData> themesDataList;
    std::map<ThemeController::Theme, ThemeData> themesData;

    // Rebuilds the list and the map from the seven fields.
    void InitializeThemesData();
    // The field of a theme (urban for a number out of range).
    ThemeData& Field(ThemeController::Theme theme);
    // Authoring: the object's current look becomes that theme's data.
    void CollectThemesData(ThemeController::Theme theme);
};

}  // namespace hairsalon
