#pragma once
// The salon's tappable props: the cuckoo clock on the wall and the vending machine.
// Sizes in world units (the salon shows 10 units of height).
#include "engine/core/Color32.h"

namespace content::props_tuning {

// Texture pixels per world unit of the painted props.
inline constexpr float kPixelsPerUnit = 120.0f;
// Outlines are the fill darkened by this factor.
inline constexpr float kOutline = 0.74f;

// --- clock ---
inline constexpr float kClockWidth = 1.5f, kClockHeight = 1.5f, kClockFaceRadius = 0.5f;
inline constexpr engine::Color32 kClockWood{196, 132, 92, 255};
inline constexpr engine::Color32 kClockRoof{150, 96, 160, 255};
inline constexpr engine::Color32 kClockFace{255, 250, 238, 255};
inline constexpr engine::Color32 kClockHands{90, 60, 100, 255};
inline constexpr engine::Color32 kBird{255, 206, 84, 255};
// Degrees of the pendulum's swing either side; the click numbers.
inline constexpr float kPendulumSwing = 14.0f;
inline constexpr int kClockClicks = 3;

// --- vending machine ---
inline constexpr float kMachineWidth = 1.8f, kMachineHeight = 3.3f;
inline constexpr engine::Color32 kMachineBody{120, 196, 232, 255};
inline constexpr engine::Color32 kMachineTrim{255, 150, 190, 255};
inline constexpr engine::Color32 kMachineGlass{230, 248, 255, 255};
inline constexpr engine::Color32 kTreatColors[5] = {
    {255, 120, 160, 255}, {255, 210, 80, 255}, {140, 220, 140, 255}, {170, 140, 255, 255}, {255, 160, 90, 255}};
inline constexpr int kMachineClicks = 3;

}  // namespace content::props_tuning
