#pragma once
// Physics of a strand's links. Chosen by playing: hair must swing and settle
// within a second or two, and never look like rope.
namespace content::hair_tuning {

// Linear drag of a link at rest (1/s); the styling tools change it while touched.
inline constexpr float kPointLinearDrag = 2.5f;
// Angular drag of a link (1/s).
inline constexpr float kPointAngularDrag = 3.0f;
// Starting mass of a link (kg); the strand sets it from the length factor.
inline constexpr float kPointMass = 1.0f;
// How far a link may bend against the one above it (degrees); keeps tips from whipping.
inline constexpr float kBendLimit = 55.0f;

}  // namespace content::hair_tuning
