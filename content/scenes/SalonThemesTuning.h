#pragma once
// The salon's room decor: where each piece hangs (world units, the view is 10 units
// tall and about 17.8 wide) and how it is layered, chosen by looking at the seven themes.
#include "engine/core/Vec3.h"

namespace content::salon_themes_tuning {

inline constexpr engine::Vec3 kWallPosition{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vec3 kFloorPosition{0.0f, -5.45f, 0.0f};
inline constexpr engine::Vec3 kWindowPosition{-4.7f, 1.7f, 0.0f};
inline constexpr engine::Vec3 kMirrorPosition{0.0f, 1.1f, 0.0f};
inline constexpr engine::Vec3 kShelfPosition{6.3f, 0.4f, 0.0f};
inline constexpr engine::Vec3 kLampPosition{-2.5f, 5.0f, 0.0f};
// Props: on the floor left of the chair, right of the vending machine, high on the wall right of the mirror,
// behind the chair, beside the mirror, the unicorn's rainbow and clouds.
inline constexpr engine::Vec3 kFloorLeft{-3.7f, -4.6f, 0.0f};
inline constexpr engine::Vec3 kFloorRight{5.9f, -4.7f, 0.0f};
inline constexpr engine::Vec3 kWallHigh{3.2f, 2.9f, 0.0f};
inline constexpr engine::Vec3 kBats{2.7f, 3.9f, 0.0f};
inline constexpr engine::Vec3 kBehindChair{0.0f, -3.6f, 0.0f};
inline constexpr engine::Vec3 kBesideMirror{-2.6f, -2.2f, 0.0f};
inline constexpr engine::Vec3 kRainbow{3.2f, 1.3f, 0.0f};
inline constexpr engine::Vec3 kHighClouds{3.0f, 4.2f, 0.0f};

// Sorting orders in the "Background" layer: the chair is 1 and the wall props 2.
inline constexpr int kStarfieldOrder = -8;
inline constexpr int kWallOrder = -7;
inline constexpr int kFloorOrder = -6;
inline constexpr int kRoomOrder = -5;  // window, shelf, lamp, mirror
inline constexpr int kPropOrder = -4;
inline constexpr int kThroneOrder = 0;  // just behind the chair

// The space view's parent scale (its images are 50.3 of its units apart) and drift per frame.
inline constexpr float kStarfieldScale = 0.4f;
inline constexpr float kStarfieldScrollSpeed = 0.012f;

// Texture pixels per world unit: the output height over the 10 visible units, within these bounds.
inline constexpr float kMinPixelsPerUnit = 40.0f;
inline constexpr float kMaxPixelsPerUnit = 216.0f;

}  // namespace content::salon_themes_tuning
