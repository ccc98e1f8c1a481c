#pragma once
// Abby the bunny: looks, layout and hair. Lengths are world units (the salon view
// is 10 units tall), positions local to the character node (its feet near y = -2).
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace content::abby_tuning {

// --- colours ---
inline constexpr engine::Color32 kFur{238, 228, 248, 255};        // soft lilac-white
inline constexpr engine::Color32 kInnerEar{255, 186, 208, 255};
inline constexpr engine::Color32 kNose{255, 122, 164, 255};
inline constexpr engine::Color32 kEye{58, 40, 78, 255};
inline constexpr engine::Color32 kCheek{255, 150, 180, 150};
inline constexpr engine::Color32 kDress{128, 206, 190, 255};      // mint
inline constexpr engine::Color32 kDressDots{255, 250, 236, 255};
// Her natural hair: honey caramel.
inline constexpr engine::Color32 kHairColor{232, 150, 72, 255};
// Strand tips are this much lighter than the roots; back strands this much darker.
inline constexpr float kTipLight = 1.22f;
inline constexpr float kBackShade = 0.86f;
// Outlines are the fill darkened by this factor.
inline constexpr float kOutline = 0.78f;

// Texture pixels per world unit of her painted parts (the salon shows 108 screen pixels per unit).
inline constexpr float kArtPixelsPerUnit = 120.0f;

// --- layout ---
// Centre of the head (the "HeadBone" node) and its radius.
inline constexpr float kHeadX = 0.0f, kHeadY = 1.9f, kHeadRadius = 1.5f;
// Face features, relative to the head centre in head radii.
inline constexpr float kEyeX = 0.36f, kEyeY = -0.08f;
inline constexpr float kNoseY = -0.30f;
// Ears: base centres relative to the head centre (head radii), size, outward lean (degrees).
inline constexpr float kEarX = 0.40f, kEarY = 0.62f;
inline constexpr float kEarWidth = 0.62f, kEarHeight = 2.1f, kEarLean = 11.0f;
// Body centre and size.
inline constexpr float kBodyY = -0.25f, kBodyWidth = 3.1f, kBodyHeight = 3.4f;

// Bones: the neck's pivot (world y), the mouth below the head centre (head radii), the arms'
// outward lean at rest (degrees).
inline constexpr float kNeckY = 0.7f, kMouthY = -0.44f, kArmRest = 10.0f;

// Draw orders in the "Default" layer. Back strands take 49 and below, front
// strands 99 and below (the registry assigns them), so the head sits between.
inline constexpr int kEarOrder = 50, kTailOrder = 51, kBodyOrder = 55, kArmOrder = 56, kHeadOrder = 60,
                     kScalpOrder = 62, kFaceOrder = 63, kFeatureOrder = 64, kNoseOrder = 65, kHandOrder = 66;

// --- scalp ---
// The scalp is the head's disc above the hairline y = R * (kHairlineTop - kHairlineDrop * (x/R)^2):
// high over the forehead, lower at the temples.
inline constexpr float kScalpReach = 1.04f;  // disc radius in head radii
inline constexpr float kHairlineTop = 0.30f, kHairlineDrop = 0.60f;
// Grid cells across and down the scalp sprite (a few hundred vertices after clipping).
inline constexpr int kScalpColumns = 26, kScalpRows = 14;

// --- hair ---
inline constexpr int kBackStrands = 22;
inline constexpr int kFrontStrands = 26;
// Roots sit on arcs this far from the head centre (y squashed by kRootSquash).
// Back roots sit a little outside the head's outline, so the back hair frames it.
inline constexpr float kBackRootRadius = 1.42f, kFrontRootRadius = 1.30f, kRootSquash = 0.92f;
// Arcs, degrees from +x: back strands across the whole crown, front ones over the forehead.
inline constexpr float kBackFrom = 4, kBackTo = 176, kFrontFrom = 18, kFrontTo = 162;
inline constexpr float kStrandScale = 0.62f;
// Chain lengths: long back hair; front strands from short bangs to long side locks.
inline constexpr int kBackAnchors = 13, kBangAnchors = 4, kSideAnchors = 12;
// Front strands this far from the parting (0 at the top, 1 at the side) are still
// bangs; from there they lengthen to side locks at kLockFrom, clear of the eyes.
inline constexpr float kBangTo = 0.42f, kLockFrom = 0.78f;

// --- Character values ---
inline constexpr engine::Vec3 kWinPosition{0.0f, -0.8f, 0.0f};
inline constexpr engine::Vec3 kWinScale{0.8f, 0.8f, 1.0f};
inline constexpr engine::Vec3 kHeadOffset{0.0f, kHeadY + kHeadRadius * 0.95f, 0.0f};
inline constexpr engine::Vec3 kFaceOffset{0.0f, kHeadY + kHeadRadius * kEyeY, 0.0f};
inline constexpr engine::Vec3 kNoseOffset{0.0f, kHeadY + kHeadRadius * kNoseY, 0.0f};

}  // namespace content::abby_tuning
