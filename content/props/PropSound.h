#pragma once
// A prop's own sound: an effects source named as the animation it goes with, under
// the prop's "PropSounds" child (never "Sounds", which names a character's voices).
#include <string>

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace content {

// Plays the bank's `clip`.
engine::AudioSource* AddPropSound(engine::Node& prop, const std::string& name, const std::string& clip);

}  // namespace content
