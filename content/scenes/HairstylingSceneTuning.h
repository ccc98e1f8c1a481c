#pragma once
// The salon ("HairstylingScene"): layout of the room, the customer's place,
// and the styling tools' tuning, chosen by playing in a window and headless.
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace content::salon_tuning {

// Where the customer sits, world units (the view is 10 units tall).
inline constexpr engine::Vec3 kCharacterPosition{0.0f, -0.7f, 0.0f};
// Where she stands on the quest finish screen (her own winPosition and winScale go on from there).
inline constexpr engine::Vec3 kWinCharacterPosition{-3.0f, 0.0f, 0.0f};

// The cuckoo clock on the wall (its centre) and the vending machine on the floor beside the
// table (its centre; the tool bar takes the left side), drawn in the "Background" layer above the room and the chair from this order.
inline constexpr engine::Vec3 kClockPosition{5.2f, 3.3f, 0.0f};
inline constexpr engine::Vec3 kVendingMachinePosition{4.3f, -1.45f, 0.0f};
inline constexpr int kPropsOrder = 2;

// Behind everything, where no wall is painted.
inline constexpr engine::Color32 kWallTop{236, 226, 255, 255};
inline constexpr engine::Color32 kChair{232, 96, 132, 255};

// --- styling tools (HairBehaviourController) ---
// Drag of the hair points (1/s) while brushed: low, so strands follow the brush freely.
inline constexpr float kHairDragWhenBrushing = 4.0f;
// Drag while the screen is touched by another tool.
inline constexpr float kHairDragWhenLoose = 2.0f;
// Drag after the touch ends: the hair swings out and settles within a second or two.
inline constexpr float kHairDragWhenStationary = 2.5f;
// Brush pull: scales every strand's forceMultiplyer.
inline constexpr float kGlobalForceMultiplyer = 0.8f;
// Shares the pull over the points dragged on one strand (force / sqrt(this * count)).
inline constexpr float kForceFadeMultiplier = 1.0f;
// Clamp of the squared finger distance that scales the pull.
inline constexpr float kMinForceDistance = 0.25f;
inline constexpr float kMaxForceDistance = 0.6f;
// The pick spreads towards the tip while the finger is this far (squared) from the point and the root.
inline constexpr float kPointDistanceForStraightening = 0.5f;
inline constexpr float kRootDistanceForStraightening = 1.0f;
// Screen diagonal (inches) at which the brush pulls with its plain force: a large phone.
inline constexpr float kDefaultScreenSize = 12.0f;
// Seconds the brush's pull goes on after release (falling off as 1/t): one frame of swing.
inline constexpr float kInertiaTime = 0.01f;
// How fast the eyes follow the finger (fraction per second).
inline constexpr float kEyesFollowSpeed = 6.0f;
// Shower: how fast the tint gets wet, how fast dye washes out, the downward push (N).
inline constexpr float kGettingWetSpeed = 0.6f;
inline constexpr float kColorWashSpeed = 1.5f;
inline constexpr float kShowerForce = 3.0f;
// Shower head: glide speed (fraction per second), its x range and half-width of its water.
inline constexpr float kShowerHeadSpeed = 5.0f;
inline constexpr float kMinShowerXPos = -2.6f;
inline constexpr float kMaxShowerXPos = 2.6f;
inline constexpr float kShowerWidth = 1.0f;
// Dryer: how fast the tint dries, and the wind (scales the finger position in the blow force).
inline constexpr float kDryingSpeed = 0.6f;
inline constexpr float kDryerForce = 1.0f;
// Grower: length factor gained per second of touch, and the factor no point reaches (every
// point of a strand grows, so the strand lengthens much faster than one factor).
inline constexpr float kHairGrowingSpeed = 0.12f;
inline constexpr float kGrowLimit = 1.12f;
// Colour spray and shampoo: how fast they paint and use up their supplies (a full colour
// supply lasts ten seconds of spraying).
inline constexpr float kHairColoringSpeed = 0.8f;
inline constexpr float kScalpColoringSpeed = 0.5f;
inline constexpr float kColoringConsumingSpeed = 0.1f;
inline constexpr float kColoringParticlesFollowSpeed = 10.0f;
inline constexpr float kColoringParticlesEmission = 40.0f;
inline constexpr float kMinColoringDistanceClamp = 0.05f;
inline constexpr float kShampooConsumingSpeed = 0.05f;
inline constexpr float kMinDistanceToFoamObject = 0.2f;
// Foam and sparkle objects alive at once (popping ones count): lathering the fullest head's whole
// hair keeps about 50 out, so the cap only stops endless rubbing.
inline constexpr int kMaxFoamAlive = 64;
// Squared distance from the head centre within which a touch is on the scalp.
inline constexpr float kScalpRadius = 2.0f;

// --- styling set-up ---
// The shower head: shown at this height over the head, hidden above the view.
inline constexpr float kShowerShownY = 3.35f;
inline constexpr float kShowerHiddenY = 7.5f;
// Seconds of the shower head's slide in and out.
inline constexpr float kShowerSlideTime = 0.45f;
// Where the eyes look when nothing is touched, and the dryer's target: the head centre (world).
inline constexpr engine::Vec3 kEyesHome{0.0f, 1.1f, 0.0f};
inline constexpr engine::Vec3 kDryerTarget{0.0f, 1.2f, 0.0f};
// Pictures of the brush and the dryer under the finger: painted size (pixels), scale, colours.
inline constexpr int kCursorPixels = 160;
inline constexpr float kCursorScale = 1.1f;
inline constexpr engine::Color32 kBrushPictureColor{232, 96, 150, 255};
inline constexpr engine::Color32 kDryerPictureColor{240, 170, 60, 255};
// The back button's height on the right edge (reference pixels from the middle): below the
// colour palette when it slides in, above the map button.
inline constexpr float kBackButtonY = -258;

}  // namespace content::salon_tuning
