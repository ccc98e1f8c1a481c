#pragma once
// What every character shares: the resolution her parts are painted at, outlines, the
// draw orders of her parts around the hair, the bones' common places and the hair's shading.
namespace content::character_tuning {

// Texture pixels per world unit of painted parts (the salon shows 108 screen pixels per unit);
// outlines are the fill darkened by kOutline, kLine units wide.
inline constexpr float kArtPixelsPerUnit = 120.0f, kOutline = 0.78f, kLine = 0.05f;
// Strand tips are this much lighter than the roots; back strands this much darker. A strand's
// ribbon has this many points along each link of its chain: a short bang needs fewer than a
// long lock, and the mesh work follows the hair's real length.
inline constexpr float kTipLight = 1.22f, kBackShade = 0.86f;
inline constexpr int kRibbonPointsPerLink = 3;

// Draw orders in the "Default" layer. Back strands take 49 and below, front strands 99 and
// below (the registry assigns them), so the head sits between; headwear and held items
// draw over the front hair.
inline constexpr int kEarOrder = 50, kTailOrder = 51, kNeckOrder = 54, kBodyOrder = 55, kOutfitOrder = 56,
                     kArmOrder = 57, kSleeveOrder = 58, kHeadOrder = 60, kScalpOrder = 62, kFaceOrder = 63,
                     kFeatureOrder = 64, kNoseOrder = 65, kHandOrder = 66, kItemOrder = 119, kHatOrder = 120,
                     kGripOrder = 121;

// Bones: the neck's pivot below the head centre, the arms' outward lean at rest (degrees),
// the shoulders (from the body centre, shares of its width and height) and the hand at the
// arm's end (shares of its length); how far the ears turn up in surprise (degrees, before
// her ears' own swing).
inline constexpr float kNeckBelowHead = 1.2f, kArmRest = 10.0f, kEarLean = 11.0f;
inline constexpr float kShoulderX = 0.32f, kShoulderY = 0.21f, kHandAt = 0.79f;

// The costumes are painted on this body, arm and head (Abby's) and fitted to each by scale,
// this much finer than the parts, so fitting them to a bigger body never stretches a picture up.
inline constexpr float kClothesBodyWidth = 3.1f, kClothesBodyHeight = 3.4f, kClothesArmLength = 1.5f,
                       kClothesHeadRadius = 1.5f, kClothesDetail = 1.25f;

}  // namespace content::character_tuning
