#pragma once
// IntroSoundController: plays the publisher intro's jingle, from the intro's animation.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace hairsalon {

class IntroSoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioPlayer;
    std::shared_ptr<engine::AudioClip> intro;

    // Puts `intro` into `audioPlayer` and plays it.
    void PlayIntroSound();
};

}  // namespace hairsalon
