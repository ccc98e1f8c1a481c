#pragma once
// Layout, timing and colours of the UI development scene. Positions are
// anchored positions in reference pixels (1920 x 1080, origin at the centre).
#include "engine/anim/Ease.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace content::uilab_tuning {

inline constexpr engine::Color32 kBackgroundTop{255, 236, 244, 255};
inline constexpr engine::Color32 kBackgroundBottom{214, 236, 255, 255};

// Panels: size, home place, and where they go when hidden.
inline constexpr engine::Vec2 kPanelSize{440, 520};
inline constexpr float kPanelRadius = 56;
inline constexpr engine::Vec2 kSlideHome{-600, 150}, kSlideAway{-1300, 150};
inline constexpr engine::Vec2 kFadeHome{0, 150};
inline constexpr engine::Vec2 kBounceHome{600, 150}, kBounceAway{600, 900};
// Alpha and scale of the faded panel: faint but still there.
inline constexpr float kFadedAlpha = 0.15f, kFadedScale = 0.85f;

inline constexpr engine::Color32 kSlideColor{255, 183, 197, 255};   // pink
inline constexpr engine::Color32 kFadeColor{178, 222, 255, 255};    // sky
inline constexpr engine::Color32 kBounceColor{255, 224, 140, 255};  // butter

// Seconds of the moves; the bounce drops in after a short wait.
inline constexpr float kSlideIn = 0.7f, kSlideOut = 0.5f;
inline constexpr float kFadeTime = 0.6f;
inline constexpr float kDropIn = 1.0f, kDropDelay = 0.2f, kLiftOut = 0.45f;
inline constexpr engine::Ease kSlideInEase = engine::Ease::OutBack, kSlideOutEase = engine::Ease::InQuart;
inline constexpr engine::Ease kDropEase = engine::Ease::OutBounce, kLiftEase = engine::Ease::InBack;

// The star above the buttons: size, a spin of two turns, its colours in order.
inline constexpr engine::Vec2 kStarHome{0, -200};
inline constexpr float kStarSize = 200;
inline constexpr float kSpinTurn = 0.6f;
inline constexpr int kSpinLoops = 2;
inline constexpr float kColorTime = 0.4f;
inline constexpr engine::Color32 kStarColors[] = {
    {255, 255, 255, 255}, {255, 140, 170, 255}, {140, 210, 255, 255}, {170, 240, 150, 255}, {255, 200, 90, 255},
};

// Buttons along the bottom: size (well above the 120 px touch minimum), gap, row height.
inline constexpr float kButtonSize = 180, kButtonGap = 60, kButtonRowY = -420;
inline constexpr float kButtonRadius = 48;
inline constexpr engine::Color32 kButtonColors[] = {
    {255, 150, 175, 255}, {120, 190, 255, 255}, {255, 200, 90, 255}, {180, 150, 240, 255}, {120, 215, 170, 255},
};

}  // namespace content::uilab_tuning
