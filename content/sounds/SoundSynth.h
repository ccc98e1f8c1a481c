#pragma once
// SoundSynth: a mono float buffer that soft synthesized voices are added into,
// then turned into a clip. A looping buffer wraps whatever runs past its end
// back to the start, so loops join without a click. Deterministic: the noise
// comes from its own seed, never from the game's random source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

enum class Wave { Sine, Triangle, Bell, Pluck };

class SoundSynth {
public:
    SoundSynth(double seconds, bool loop = false, uint32_t seed = 1);

    double seconds() const { return seconds_; }

    // A note of `hz` from `start` for `duration` seconds, peak `amp`, with a
    // linear attack and an exponential-ish release tail of `release` seconds.
    void Tone(double hz, double start, double duration, float amp, Wave wave = Wave::Sine, double attack = 0.01,
              double release = 0.08);
    // A tone gliding from `hz0` to `hz1`.
    void Glide(double hz0, double hz1, double start, double duration, float amp, Wave wave = Wave::Sine);
    // Noise through a one-pole low-pass at `cutoffHz` (and a high-pass at
    // `highHz` when above 0), shaped by a rise over `attack` and a fall over `release`.
    void Noise(double start, double duration, float amp, double cutoffHz, double highHz = 0, double attack = 0.01,
               double release = 0.05);
    // Notes one after another, `step` seconds apart, each `noteLength` long.
    void Arpeggio(const std::vector<double>& hz, double start, double step, double noteLength, float amp,
                  Wave wave = Wave::Bell);
    // Scales the buffer so its peak is `peak`.
    void Normalize(float peak);

    std::shared_ptr<engine::AudioClip> Build(const std::string& name) const;

    // Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
    static double Note(int midi);

private:
    void Add(int64_t index, float value);
    float NextNoise();

    double seconds_;
    bool loop_;
    uint32_t state_;
    std::vector<float> samples_;
};

}  // namespace content
