#pragma once
// DynamicAnimationsController: the character's animation player. It keeps her
// idling ("Idle_01", with a random variation "Idle_02".."Idle_10" after a random
// wait) and plays the reactions the tools, the photo shoot and the win screen ask
// for, each with its voice. Requests are taken by Play and carried out on the next
// frame, first matching rule only (single, random, loop, back to idle). Her eyes
// can follow a world point.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec3.h"

namespace engine {
class SkeletonAnimation;
}

namespace hairsalon {

class DynamicAnimationsController : public engine::Component {
public:
    // Voices played outside the salon, by animation-name prefix (scene data).
    std::vector<engine::Ref<engine::AudioSource>> idleSounds;
    // Rebuilt from the character's child sound sources whose names contain "ThankYou".
    std::vector<engine::Ref<engine::AudioSource>> thankYouSounds;
    // The character's skeleton; found on this node or below when left empty.
    engine::Ref<engine::SkeletonAnimation> characterAnimator;

    // Requests for the next frame and the state between them.
    bool playSingle = false, playSingleRandom = false, playLoop = false;
    bool playFinished = true;  // the last animation has completed a pass
    bool playingIdle = false;
    int previousIndex = 0;  // the last random number chosen
    int animationIndex = 0, animationMinIndex = 0, animationMaxIndex = 0;
    std::string animationName;  // base name of the pending request

    // Eye bones that follow LookAt, and how far (bone units) a pupil may move from its place.
    std::vector<std::string> eyeBones{"eyeL", "eyeR"};
    float eyeReach = 0.07f;

    // Seconds of the wait before an idle variation: in the salon, elsewhere.
    static constexpr float IDLE_WAIT_MIN_SALON = 7, IDLE_WAIT_MAX_SALON = 15;
    static constexpr float IDLE_WAIT_MIN = 12, IDLE_WAIT_MAX = 20;

    // name + "_" + two-digit number; waits until the present animation has completed a pass.
    // `loop`: repeat it every frame while requested (the drying loop), else play it once.
    void Play(std::string_view name, int number, bool loop);
    // A random number from min to max; `doNotWait` interrupts what plays.
    void Play(std::string_view name, int minNumber, int maxNumber, bool doNotWait);

    // The eyes look towards a world point until StopLooking.
    void LookAt(engine::Vec3 worldPoint);
    void StopLooking();
    bool looking() const { return looking_; }

    // Whether an idle-variation timer is pending, and its wait in seconds (tests).
    bool idleTimerPending() const { return idleTimerPending_; }
    float idleTimerWait() const { return idleWait_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlaySingleAnimation();
    void PlayRandomAnimation();
    void PlayLoopAnimation();
    void GoIdle();
    void StopIdleTimer();
    void OnComplete();
    void PlayIdleSound();
    void RebuildThankYouSounds();
    void PlayThankYouSound();
    void AimEyes();
    engine::Sequence IdleTimer(int number, float wait);
    bool ShowAnimation();

    engine::SequenceHandle idleTimer_{};
    bool idleTimerPending_ = false;
    float idleWait_ = 0;
    std::string shown_;  // full name of the request being shown (storage reused)
    std::vector<int> eyeIndices_;
    engine::Vec3 lookTarget_{};
    bool looking_ = false, eyesMoved_ = false, listening_ = false;
};

}  // namespace hairsalon
