#pragma once
// AudioClip: a sound held in memory as interleaved float samples in [-1, 1],
// mono or stereo. Shared by every source that plays it; never changes after
// creation, so the audio thread may read it while the game runs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The output rate and the rate clips are usually made at, in Hz.
    static constexpr int kSampleRate = 44100;

    // From interleaved float samples (`channels` 1 or 2). Null for an empty
    // buffer, a channel count other than 1 or 2, or a rate of 0 or less.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                             int frequency = kSampleRate);
    // From interleaved 16-bit samples, scaled to [-1, 1).
    static std::shared_ptr<AudioClip> CreateFromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels = 1, int frequency = kSampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second, in Hz.
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Duration in seconds.
    double length() const { return static_cast<double>(frames()) / frequency_; }
    const std::vector<float>& samples() const { return samples_; }
    // One channel of one frame; 0 outside the clip. A mono clip answers every channel.
    float Sample(int64_t frame, int channel) const;

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {}

    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
};

}  // namespace engine
