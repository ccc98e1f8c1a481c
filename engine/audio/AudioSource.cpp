/*
 * Tracks playback as positions in seconds that Advance moves on, for the main clip and for each
 * one-shot. Play and PlayOneShot make sure the source is registered with Audio and take a new
 * voice id. Restarting, seeking and resuming renew the id too, so the output does not carry on
 * from its old place.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Positions forgive float drift in frame times: 30 frames of 1/60 s make 0.5 s.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

AudioSource::~AudioSource() {
    if (registered_) Audio::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // One-shots hold their own clips, so changing the main clip leaves them alone.
    playing_ = false;
    position_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Register() {
    if (registered_) return;
    Audio::Register(this);
    registered_ = true;
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    Register();
    playing_ = true;
    paused_ = false;
    position_ = 0;
    voiceId_ = Audio::NextVoiceId();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source cannot be paused, so a pause does not linger into a later one-shot.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // The output picks the sound up again from where the source holds it.
    if (playing_) voiceId_ = Audio::NextVoiceId();
    for (auto& s : oneShots_) s.voiceId = Audio::NextVoiceId();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    Register();
    oneShots_.push_back({std::move(clip), std::max(0.0f, volumeScale), 0.0, Audio::NextVoiceId()});
}

void AudioSource::SetTime(double seconds) {
    if (!clip_) return;
    position_ = std::clamp(seconds, 0.0, clip_->length());
    voiceId_ = Audio::NextVoiceId();
}

void AudioSource::OnEnable() { Register(); }

void AudioSource::OnDisable() {
    Stop();
    if (registered_) Audio::Unregister(this);
    registered_ = false;
}

void AudioSource::Advance(double dt) {
    if (paused_) return;
    if (playing_) {
        const double length = clip_ ? clip_->length() : 0.0;
        position_ += dt;
        // Leaves before the fmod below, which has no usable result for a length of 0.
        if (length <= 0) {
            playing_ = false;
            position_ = 0;
        } else if (position_ >= length - kEndEpsilon) {
            if (loop_) {
                // Keeps the overshoot so loops stay in time: a 2 s clip at 2.01 s goes on from
                // 0.01 s.
                position_ = std::fmod(position_, length);
                // A position just short of the end passes the test above but is left unchanged by
                // fmod, so it is moved to the start here.
                if (position_ >= length - kEndEpsilon) position_ = 0;
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (auto& s : oneShots_) s.position += dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length() - kEndEpsilon; });
}

}  // namespace engine
