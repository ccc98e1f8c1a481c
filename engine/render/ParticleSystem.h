#pragma once
// ParticleSystem: an emitter of small sprites. This is the part the hair and
// the tools rely on today (play state by name); emission and drawing grow here.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    // Emitting or still showing particles.
    bool isPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    // Starts playing as soon as it is enabled.
    bool playOnAwake = false;

    void OnEnable() override {
        if (playOnAwake) playing_ = true;
    }

private:
    bool playing_ = false;
};

}  // namespace engine
