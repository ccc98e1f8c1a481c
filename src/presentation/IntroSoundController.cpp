/*
 * Hands the intro clip to the audio source and starts it, or does nothing without one.
 */
#include "src/presentation/IntroSoundController.h"

#include "engine/audio/AudioClip.h"

namespace hairsalon {

void IntroSoundController::PlayIntroSound() {
    engine::AudioSource* player = audioPlayer.get();
    if (!player) return;
    player->SetClip(intro);
    player->Play();
}

}  // namespace hairsalon
