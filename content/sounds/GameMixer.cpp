#include "content/sounds/GameMixer.h"

#include "engine/audio/AudioMixer.h"

namespace content {

void SetUpGameMixer(engine::AudioMixer& mixer) {
    mixer.AddSnapshot({"Default", {{"Master", 1.0f}, {"Music", 0.8f}, {"Effects", 1.0f}, {"Voice", 1.0f}}});
    // Music steps back so the character's call and the hint stand out.
    mixer.AddSnapshot({"VolumeDown", {{"Master", 1.0f}, {"Music", 0.3f}, {"Effects", 0.8f}, {"Voice", 1.0f}}});
    mixer.TransitionTo("Default", 0.0f);
}

}  // namespace content
