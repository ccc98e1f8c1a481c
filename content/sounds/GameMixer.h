#pragma once
// The game's mixer snapshots: "Default" (everything at full) and "VolumeDown"
// (music lowered, for the map's quieter stretches).
namespace engine {
class AudioMixer;
}

namespace content {

void SetUpGameMixer(engine::AudioMixer& mixer);

}  // namespace content
