/*
 * Forwards a part's clicks, and turns the animator's state into an end signal by comparing each
 * frame with the last.
 */
#include "src/publisher/privacy/PrivacyPolicyCallbacks.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

namespace hairsalon {

void PrivacyPolicyCallbacks::OnPointerClick(const engine::PointerEventData&) {
    if (onClick) onClick();
}

void PrivacyPolicyCallbacks::PlayAnimationAndSound() {
    if (auto* sound = node().GetComponent<engine::AudioSource>()) sound->Play();
    auto* animator = node().GetComponent<engine::Animator>();
    // With no animator the end is reported inside this call, so callers must set their own state
    // first.
    if (!animator) return OnAnimationEnd();
    animator->Play(PRESSED_STATE);
    // Set here so the next Update reports the end even if the press is over by then.
    was_playing_ = true;
}

void PrivacyPolicyCallbacks::OnAnimationEnd() {
    if (onAnimationEnd) onAnimationEnd();
}

bool PrivacyPolicyCallbacks::IsAnimationPlaying() const {
    const auto* animator = node().GetComponent<engine::Animator>();
    return animator && animator->IsInState(PRESSED_STATE) && animator->normalizedTime() < 1;
}

void PrivacyPolicyCallbacks::Update() {
    const bool playing = IsAnimationPlaying();
    if (was_playing_ && !playing) OnAnimationEnd();
    was_playing_ = playing;
}

}  // namespace hairsalon
