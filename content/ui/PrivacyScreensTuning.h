#pragma once
// Look of the grown-ups' screens: the privacy policy panel, its retry popup and the parental
// gate. Sizes are reference pixels (1920 x 1080).
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace content::privacy_tuning {

// Above every game canvas and the ad overlay (30000), the gate above the panel it guards.
inline constexpr int kPanelOrder = 31000;
inline constexpr int kPopupOrder = 31100;
inline constexpr int kGateOrder = 31200;

// The dimmed game behind the screens.
inline constexpr engine::Color32 kDim{40, 24, 60, 150};
inline constexpr engine::Color32 kCard{255, 252, 246, 255};
inline constexpr engine::Color32 kInk{92, 60, 110, 255};
inline constexpr engine::Color32 kButton{96, 206, 170, 255};
inline constexpr engine::Color32 kClose{255, 128, 178, 255};
inline constexpr engine::Color32 kKey{178, 140, 240, 255};

inline constexpr engine::Vec2 kPanelSize{1500, 920};
inline constexpr engine::Vec2 kPolicyTextSize{1340, 560};
inline constexpr float kPolicyFont = 32;
inline constexpr engine::Vec2 kWideButton{620, 130};
inline constexpr float kCloseButton = 120;

inline constexpr engine::Vec2 kPopupSize{1060, 560};
inline constexpr engine::Vec2 kGateSize{1160, 900};
// The keypad: two rows of five keys.
inline constexpr float kKeySize = 150;
inline constexpr float kKeyGap = 30;

// Seconds of a button's press (squash and spring back).
inline constexpr float kPressSeconds = 0.25f;

}  // namespace content::privacy_tuning
