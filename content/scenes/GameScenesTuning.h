#pragma once
// Look and timing of the menu-like screens: intro, loading screen, main
// menus, map, gallery and photo editing.
#include "engine/core/Color32.h"

namespace content::scenes_tuning {

// Seconds the publisher intro shows before the loading screen.
inline constexpr float kIntroSeconds = 2.6f;
// Seconds of the loading screen's owl before its bar may appear.
inline constexpr float kOwlSeconds = 1.8f;
// Size of the big buttons, reference pixels (touch targets of at least 120).
inline constexpr float kBigButton = 260;
inline constexpr float kButton = 170;
// The grown-ups' corner button of the menu: out of a child's way, still a fair target.
inline constexpr float kSmallButton = 130;
// Margin of corner buttons from the screen edge.
inline constexpr float kMargin = 130;
// Where the menu's quit question waits below the screen, reference pixels.
inline constexpr float kQuitHiddenY = -1400;

inline constexpr engine::Color32 kInk{92, 60, 110, 255};
inline constexpr engine::Color32 kPink{255, 128, 178, 255};
inline constexpr engine::Color32 kBlue{110, 180, 255, 255};
inline constexpr engine::Color32 kMint{96, 206, 170, 255};
inline constexpr engine::Color32 kYellow{255, 200, 80, 255};
inline constexpr engine::Color32 kLilac{178, 140, 240, 255};
inline constexpr engine::Color32 kSkyTop{214, 236, 255, 255};
inline constexpr engine::Color32 kSkyBottom{255, 232, 242, 255};
// The seven themes' landscape colours on the map, urban first.
inline constexpr engine::Color32 kThemeColors[7] = {
    {186, 200, 220, 255}, {170, 130, 210, 255}, {240, 200, 110, 255}, {150, 200, 230, 255},
    {120, 215, 205, 255}, {90, 100, 170, 255},  {250, 190, 230, 255},
};

}  // namespace content::scenes_tuning
