#pragma once
// Layout of the salon development scene.
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace content::salonlab_tuning {

// Where the character stands (world units; the view is 10 units tall).
inline constexpr engine::Vec3 kCharacterPosition{0.0f, -0.7f, 0.0f};
// Pull of the finger (Newtons at the finger) and its reach (world units).
inline constexpr float kPullStrength = 70.0f;
inline constexpr float kPullRadius = 1.3f;
// Reach of the development keys around the finger (world units).
inline constexpr float kEditRadius = 0.9f;

inline constexpr engine::Color32 kWallTop{255, 232, 214, 255};
inline constexpr engine::Color32 kWallBottom{255, 208, 222, 255};
inline constexpr engine::Color32 kFloor{196, 160, 200, 255};
inline constexpr engine::Color32 kMirrorFrame{236, 190, 110, 255};
inline constexpr engine::Color32 kMirrorGlass{206, 236, 250, 255};
inline constexpr engine::Color32 kChair{232, 96, 132, 255};

}  // namespace content::salonlab_tuning
