#pragma once
// The salon's tool bars, palette and refill panel: layout (reference pixels of the
// 1920 x 1080 canvas), the tools' pick radii and the supply gauges, chosen by playing.
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace content::toolbar_tuning {

// The canvas in reference pixels.
inline constexpr engine::Vec2 kCanvasSize{1920, 1080};
// Bars hang on the left edge; their centre from the left middle of the screen.
inline constexpr engine::Vec2 kBarCentre{170, -25};
// Standard and shampoo bars: one column of big buttons.
inline constexpr float kToolButton = 112;
inline constexpr float kToolSpacing = 126;
// Texture bar: three columns of smaller buttons.
inline constexpr float kTextureButton = 88;
inline constexpr float kTextureSpacing = 97;
inline constexpr int kTextureColumns = 3;
// The bar tabs along the bottom left.
inline constexpr float kTabButton = 104;
inline constexpr float kTabY = 68;
inline constexpr float kTabX = 80;
inline constexpr float kTabSpacing = 118;
// A chosen tool stands out by this scale of its glow.
inline constexpr float kIndicatorScale = 1.18f;

// Squared pick distances: the brush and the spray reach wide, the scissors are precise,
// the grower takes a strand or two, the texture tools a few strands.
inline constexpr float kBrushRadius = 0.6f;
inline constexpr float kDryerRadius = 0.6f;
inline constexpr float kGrowerRadius = 0.25f;
inline constexpr float kShowerRadius = 0.6f;
inline constexpr float kScissorsRadius = 0.08f;
inline constexpr float kColoringRadius = 0.5f;
inline constexpr float kTextureRadius = 0.3f;
inline constexpr float kShampooRadius = 0.4f;

// Supply gauges: how fast the shown level follows (1/s) and the wave's drift (cycles/s).
inline constexpr float kFillSpeed = 4.0f;
inline constexpr float kWaveVelocity = 0.6f;

// Palette: its size, where it rests when in and out (from the right middle of the screen),
// and the seconds of a slide.
inline constexpr engine::Vec2 kPaletteSize{400, 380};
inline constexpr float kPaletteInX = -250;
inline constexpr float kPaletteOutX = 260;
inline constexpr float kPaletteSlideTime = 0.35f;

// Refill panel: shown at the centre, hidden below the screen.
inline constexpr engine::Vec2 kRefillPanelSize{760, 480};
inline constexpr float kRefillHiddenY = -1400;
inline constexpr float kRefillSlideTime = 0.5f;

// The colour spray's particles.
inline constexpr int kSprayParticles = 120;

inline constexpr engine::Color32 kBarCard{255, 255, 255, 170};
inline constexpr engine::Color32 kGlow{255, 250, 190, 255};
inline constexpr engine::Color32 kMarker{255, 110, 150, 255};
inline constexpr engine::Color32 kTexturedHair{205, 135, 75, 255};
inline constexpr engine::Color32 kGaugeBack{255, 255, 255, 200};
inline constexpr engine::Color32 kEmptyBadge{240, 70, 90, 255};
inline constexpr engine::Color32 kPanelCard{255, 250, 235, 255};

}  // namespace content::toolbar_tuning
