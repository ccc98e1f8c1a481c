#pragma once
// Tuning of the foam and sparkle objects the shampoo bar puts on the hair.
namespace content::foam_tuning {

// Draw order of an object on the scalp: over the head, the face and the nose, under the front hair.
inline constexpr int kScalpFoamOrder = 67;
// Seconds a bubble takes to grow and to pop.
inline constexpr float kScaleInDuration = 0.22f, kScaleOutDuration = 0.14f;
// Size a bubble grows to (world scale of its 0.6-unit picture), and its pop size.
inline constexpr float kFoamMinScale = 0.7f, kFoamMaxScale = 1.05f;
inline constexpr float kFoamMinExplode = 1.25f, kFoamMaxExplode = 1.5f;
// Sparkles are a little smaller and swell less when they go.
inline constexpr float kSparkleMinScale = 0.6f, kSparkleMaxScale = 0.95f;
inline constexpr float kSparkleMinExplode = 1.1f, kSparkleMaxExplode = 1.3f;
// Tilt, degrees either way.
inline constexpr float kFoamTilt = 35, kSparkleTilt = 25;
// The shower rinses bubbles off one after another within this many seconds.
inline constexpr float kMinDelay = 0.0f, kMaxDelay = 0.6f;
// Each object's own emitter: a few tiny bubbles or twinkles a second.
inline constexpr float kEmitterRate = 2.5f;
inline constexpr int kEmitterMaxParticles = 6;

}  // namespace content::foam_tuning
