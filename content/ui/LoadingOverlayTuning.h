#pragma once
// The loading overlay: a soft curtain with a bouncing pair of scissors and a bar.
#include "engine/core/Color32.h"

namespace content::overlay_tuning {

// Canvas order: above every scene's UI.
inline constexpr int kSortingOrder = 1000;
// Fade in and out of the curtain (seconds); the scene switch waits 1.5 s for the show.
inline constexpr float kShowSeconds = 0.6f;
inline constexpr float kHideSeconds = 0.5f;
inline constexpr engine::Color32 kCurtainTop{255, 214, 232, 255};
inline constexpr engine::Color32 kCurtainBottom{196, 226, 255, 255};
inline constexpr engine::Color32 kBarBack{255, 255, 255, 255};
inline constexpr engine::Color32 kBarFill{255, 128, 178, 255};
// Bar size in reference pixels.
inline constexpr float kBarWidth = 900, kBarHeight = 70;

}  // namespace content::overlay_tuning
