#pragma once
// Layout of the strand development scene.
#include "engine/core/Color32.h"

namespace content::strandlab_tuning {

// Head centre and radius, world units (the view is 10 units tall).
inline constexpr float kHeadX = 0.0f, kHeadY = 1.2f, kHeadRadius = 1.5f;
// Strands behind the head and in front of it.
inline constexpr int kBackStrands = 14;
inline constexpr int kFrontStrands = 16;
// Strand roots sit on an arc this far from the head centre (world units).
inline constexpr float kBackRootRadius = 1.25f;
inline constexpr float kFrontRootRadius = 1.32f;
// Strand node scale: width and length together.
inline constexpr float kStrandScale = 0.62f;
// Chain lengths: back strands are long; front strands run from short bangs in
// the middle to long locks at the sides.
inline constexpr int kBackAnchors = 13;
inline constexpr int kBangAnchors = 5;
inline constexpr int kSideAnchors = 12;
// Pull of the finger (Newtons at the finger) and its reach (world units).
inline constexpr float kPullStrength = 70.0f;
inline constexpr float kPullRadius = 1.3f;

inline constexpr engine::Color32 kBackgroundTop{255, 226, 236, 255};
inline constexpr engine::Color32 kBackgroundBottom{206, 232, 255, 255};
inline constexpr engine::Color32 kSkin{255, 214, 186, 255};
// Hair colours the strands cycle through (root colour; tips are lighter).
inline constexpr engine::Color32 kHairColors[] = {
    {150, 88, 52, 255}, {226, 170, 86, 255}, {236, 120, 164, 255}, {150, 120, 220, 255}, {80, 170, 190, 255},
};

}  // namespace content::strandlab_tuning
