/*
 * Builds clips from sample buffers and reads single samples back. Both factories end in the same
 * checks, so a clip that exists holds at least one whole frame, has one or two channels and a
 * positive rate, and the divisions in frames() and length() need no guard.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (samples.empty() || (channels != 1 && channels != 2) || frequency <= 0) return nullptr;
    // A trailing half frame of a stereo buffer cannot be played.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    if (samples.empty()) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::CreateFromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels, int frequency) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
    return Create(std::move(name), std::move(f), channels, frequency);
}

float AudioClip::Sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames()) return 0.0f;
    const int c = channels_ == 1 ? 0 : (channel <= 0 ? 0 : 1);
    return samples_[static_cast<size_t>(frame * channels_ + c)];
}

}  // namespace engine
