#pragma once
// What the styling controller's source files share besides the class: the engine names
// they use and a few small helpers. Its core is src/hair/HairBehaviourController.cpp,
// its tools the files beside this one; each says `using namespace styling;`.
#include <algorithm>

#include "engine/core/Color32.h"
#include "engine/core/Time.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/input/Input.h"
#include "src/presentation/SoundsController.h"

namespace engine {
class Node;
class RigidBody2D;
}  // namespace engine

namespace hairsalon::styling {

using engine::Color32;
using engine::Input;
using engine::Node;
using engine::RigidBody2D;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Squared distance in the picture's plane; depth does not count.
inline float SqrPlanar(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).SqrLength(); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline SoundsController* Sounds() { return SoundsController::Instance(); }

}  // namespace hairsalon::styling
