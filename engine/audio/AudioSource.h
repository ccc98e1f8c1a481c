#pragma once
// AudioSource: plays a clip on its node. It keeps its own playback position,
// advanced by frame time in Audio::Update, so whether a sound has finished is
// the same headless as with a device: a non-looping source stops on the first
// frame its position reaches the clip's length; a looping one wraps. A source
// started during a frame counts that frame's time.
//
// Without a clip, or while disabled, Play does nothing. Disabling a source
// stops it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Linear gain 0..1 (clamped); also scales the source's one-shots.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Read every frame: turning it off lets the current pass end the sound.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // The mixer group the source plays through ("Music", "Effects", ...).
    const std::string& outputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }

    // Plays the clip from its start (a playing source restarts).
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `clip` once on top of whatever plays, at volume × volumeScale.
    // Several may overlap; Play leaves them alone, Stop ends them.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip or any one-shot is playing (paused counts as not playing).
    bool isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    bool isPaused() const { return paused_; }
    // Playback position of the clip in seconds.
    double time() const { return position_; }
    // Moves the position, clamped to the clip.
    void SetTime(double seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double position;
        uint64_t voiceId;
    };

    // Moves every position on by `dt` seconds; Audio::Update calls it.
    void Advance(double dt);
    void Register();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    std::string outputGroup_ = "Master";

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    // Identifies the current pass for the output, so a restart starts afresh there.
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace engine
