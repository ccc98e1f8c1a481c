#pragma once
// The salon ("HairstylingScene"): layout of the room, the customer's place
// and the finger's pull until the styling tools arrive.
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace content::salon_tuning {

// Where the customer sits, world units (the view is 10 units tall).
inline constexpr engine::Vec3 kCharacterPosition{0.0f, -0.7f, 0.0f};
// Finger pull on the hair: Newtons at the finger, reach in world units.
inline constexpr float kPullStrength = 70.0f;
inline constexpr float kPullRadius = 1.3f;

inline constexpr engine::Color32 kWallTop{236, 226, 255, 255};
inline constexpr engine::Color32 kWallBottom{255, 214, 230, 255};
inline constexpr engine::Color32 kStripe{255, 255, 255, 60};
inline constexpr engine::Color32 kFloor{178, 150, 200, 255};
inline constexpr engine::Color32 kFrame{236, 190, 110, 255};
inline constexpr engine::Color32 kGlass{206, 236, 250, 255};
inline constexpr engine::Color32 kChair{232, 96, 132, 255};
inline constexpr engine::Color32 kTable{250, 250, 255, 255};
// Colours of the bottles on the side table.
inline constexpr engine::Color32 kBottles[4] = {
    {255, 140, 180, 255}, {120, 200, 255, 255}, {255, 210, 90, 255}, {150, 220, 160, 255}};

}  // namespace content::salon_tuning
