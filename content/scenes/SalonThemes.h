#pragma once
// SalonThemes: the table of the seven salon themes (palette, props and where they
// stand) and the builder that dresses the salon's room from it: every piece carries
// ThemeProperties and the ThemeController switches them.
#include <array>
#include <vector>

#include "content/art/SalonDecor.h"
#include "engine/core/Vec3.h"
#include "src/salon/ThemeController.h"

namespace engine {
class Scene;
}

namespace content {

struct PropPlacement {
    SalonProp prop;
    engine::Vec3 position;
};

struct SalonTheme {
    SalonPalette palette;
    std::vector<PropPlacement> props;
    bool window = true;      // the alien dome has none
    bool starfield = false;  // the space view scrolls behind the room
};

// In the ThemeController's order (its THEME_NAMES).
const std::array<SalonTheme, hairsalon::ThemeController::THEME_COUNT>& SalonThemes();

// The room (wall, floor, window, mirror frame, shelf, lamp, props, the space view) and
// the "ThemeController" that dresses it and plays the theme's music.
void BuildSalonDecor(engine::Scene& scene);

}  // namespace content
