#pragma once
// AudioMixerController: switches the game's mixer between its snapshots.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class AudioMixer;
}

namespace hairsalon {

class AudioMixerController : public engine::Component {
public:
    // The mixer to switch; empty means the output mixer (engine::Audio::mixer()).
    std::shared_ptr<engine::AudioMixer> audioMixer;
    // Seconds a switch takes, set in the scene.
    float snapshotTransitionTime = 1.0f;

    // Moves to the named snapshot over snapshotTransitionTime; an unknown name changes nothing.
    void ChangeSnapshotTo(std::string_view snapshotName);
};

}  // namespace hairsalon
