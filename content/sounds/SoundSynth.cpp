#include "content/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace content {
namespace {
constexpr double kRate = engine::AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A table keeps generation cheap: every clip of the game is made in a fraction of a second.
constexpr int kTableSize = 4096;
const std::vector<float>& SineTable() {
    static const std::vector<float> t = [] {
        std::vector<float> v(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) v[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
        return v;
    }();
    return t;
}

float Sin(double p) {
    const auto& t = SineTable();
    const double x = (p - std::floor(p)) * kTableSize;
    const auto i = static_cast<size_t>(x);
    const float f = static_cast<float>(x - static_cast<double>(i));
    return t[i] + (t[i + 1] - t[i]) * f;
}

// One period of each wave at phase p in [0, 1).
float Shape(Wave wave, double p) {
    switch (wave) {
        case Wave::Sine: return Sin(p);
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Bell:  // a sine with a soft twelfth above it
            return 0.8f * Sin(p) + 0.2f * Sin(3 * p);
        case Wave::Pluck:  // brighter at the start; the envelope does the rest
            return 0.7f * Sin(p) + 0.3f * Sin(2 * p);
    }
    return 0.0f;
}

// Attack then a smooth decay to silence at the end of the note (plus release tail).
float Envelope(double t, double duration, double attack, double release) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    if (t < duration) return 1.0f;
    const double r = (t - duration) / std::max(release, 1e-4);
    return r >= 1 ? 0.0f : static_cast<float>((1 - r) * (1 - r));
}
}  // namespace

SoundSynth::SoundSynth(double seconds, bool loop, uint32_t seed)
    : seconds_(seconds), loop_(loop), state_(seed ? seed : 1),
      samples_(static_cast<size_t>(std::max<int64_t>(1, std::llround(seconds * kRate))), 0.0f) {}

double SoundSynth::Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void SoundSynth::Add(int64_t index, float value) {
    const auto n = static_cast<int64_t>(samples_.size());
    if (loop_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += value;
}

float SoundSynth::NextNoise() {
    // xorshift32: cheap, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

void SoundSynth::Tone(double hz, double start, double duration, float amp, Wave wave, double attack,
                      double release) {
    const auto first = static_cast<int64_t>(start * kRate);
    const auto count = static_cast<int64_t>((duration + release) * kRate);
    // Plucks and bells fade on their own over the note, as struck things do.
    const bool struck = wave == Wave::Bell || wave == Wave::Pluck;
    const double decayPerSample = struck ? std::exp(-3.0 / std::max(duration, 0.01) / kRate) : 1.0;
    const double step = hz / kRate;
    double decay = 1.0, phase = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = i / kRate;
        const float e = Envelope(t, duration, attack, release) * static_cast<float>(decay);
        Add(first + i, amp * e * Shape(wave, phase));
        decay *= decayPerSample;
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
}

void SoundSynth::Glide(double hz0, double hz1, double start, double duration, float amp, Wave wave) {
    const auto first = static_cast<int64_t>(start * kRate);
    const auto count = static_cast<int64_t>(duration * kRate);
    double phase = 0;
    // Even in pitch, not in Hz.
    const double ratio = std::pow(hz1 / hz0, 1.0 / static_cast<double>(std::max<int64_t>(1, count)));
    double hz = hz0;
    for (int64_t i = 0; i < count; ++i) {
        const double f = static_cast<double>(i) / std::max<int64_t>(1, count);
        phase += hz / kRate;
        if (phase >= 1.0) phase -= 1.0;
        hz *= ratio;
        const float e = Sin(f * 0.5);  // rise and fall
        Add(first + i, amp * e * Shape(wave, phase));
    }
}

void SoundSynth::Noise(double start, double duration, float amp, double cutoffHz, double highHz, double attack,
                       double release) {
    const auto first = static_cast<int64_t>(start * kRate);
    const auto count = static_cast<int64_t>(duration * kRate);
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
    const double h = highHz > 0 ? 1.0 - std::exp(-kTwoPi * highHz / kRate) : 0.0;
    // Noise filling a whole loop runs the filters once round first, so the end
    // flows into the start; it needs no fades of its own.
    const bool wholeLoop = loop_ && duration >= seconds_ - 1e-9;
    const int64_t warm = wholeLoop ? count : 0;
    double low = 0, low2 = 0, lowHigh = 0;
    uint32_t saved = state_;
    for (int pass = warm ? 0 : 1; pass < 2; ++pass) {
        if (pass == 1) state_ = saved;
        for (int64_t i = 0; i < count; ++i) {
            low += a * (NextNoise() - low);
            low2 += a * (low - low2);  // two poles: softer hiss
            lowHigh += h * (low2 - lowHigh);
            if (pass == 0) continue;
            const double t = i / kRate;
            float e = 1.0f;
            if (!wholeLoop) {
                if (t < attack) e = static_cast<float>(t / attack);
                const double left = duration - t;
                if (left < release) e *= static_cast<float>(std::max(0.0, left / release));
            }
            Add(first + i, amp * e * static_cast<float>(low2 - lowHigh) * 3.0f);
        }
    }
}

void SoundSynth::Arpeggio(const std::vector<double>& hz, double start, double step, double noteLength, float amp,
                          Wave wave) {
    for (size_t i = 0; i < hz.size(); ++i) Tone(hz[i], start + step * static_cast<double>(i), noteLength, amp, wave);
}

void SoundSynth::Normalize(float peak) {
    float m = 0;
    for (float s : samples_) m = std::max(m, std::abs(s));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& s : samples_) s *= k;
}

std::shared_ptr<engine::AudioClip> SoundSynth::Build(const std::string& name) const {
    std::vector<float> out = samples_;
    if (!loop_) {
        // A few milliseconds of fade at both ends: no click when a sound starts or is cut.
        const size_t edge = std::min<size_t>(out.size() / 2, 64);
        for (size_t i = 0; i < edge; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= k;
            out[out.size() - 1 - i] *= k;
        }
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return engine::AudioClip::Create(name, std::move(out));
}

}  // namespace content
