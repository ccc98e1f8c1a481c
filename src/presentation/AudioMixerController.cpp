/*
 * Moves the assigned mixer, or the engine's shared one if none is set, to a named snapshot over
 * snapshotTransitionTime; a failed transition is only logged.
 */
#include "src/presentation/AudioMixerController.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace hairsalon {

void AudioMixerController::ChangeSnapshotTo(std::string_view snapshotName) {
    engine::AudioMixer& mixer = audioMixer ? *audioMixer : engine::Audio::mixer();
    if (!mixer.TransitionTo(snapshotName, snapshotTransitionTime))
        engine::Log::Info("AudioMixerController: no snapshot named " + std::string(snapshotName));
}

}  // namespace hairsalon
