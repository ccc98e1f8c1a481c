#pragma once
// Audio: the output. Sources register while enabled; Update, called by the
// frame loop once per frame after LateUpdate, advances every source by the
// frame time, moves the mixer's snapshot transition on and hands the output a
// list of what plays. With a device, SDL's audio thread mixes from that list
// only (never the scene graph); without one (headless, tests) nothing is heard
// but every source behaves the same.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioMixer;
class AudioSource;

class Audio {
public:
    // Output format: stereo float at this rate.
    static constexpr int kOutputRate = 44100;

    // With `withDevice`, opens the default SDL audio device (false, with a log
    // line, when it cannot: the game then runs silent). Without, opens nothing.
    static bool Init(bool withDevice);
    // Closes the device. Sources keep their state.
    static void Shutdown();
    static bool hasDevice();

    // Once per frame, after LateUpdate.
    static void Update();

    // The output gain 0..1 over everything (clamped); 0 mutes.
    static void SetGlobalVolume(float volume);
    static float globalVolume();

    // The output mixer every source's group is looked up in.
    static AudioMixer& mixer();
    static const std::shared_ptr<AudioMixer>& mixerPtr();
    // Replaces it (a null mixer puts a fresh default one in place).
    static void SetMixer(std::shared_ptr<AudioMixer> mixer);

    // Renders the next `frames` stereo frames of what Update last handed over
    // into `out` (interleaved L, R; overwritten, clamped to [-1, 1]). The device
    // calls this from its own thread; tests may call it directly.
    static void Mix(float* out, int frames);
    // Sounds the output currently plays (each clip pass and each one-shot).
    static int voiceCount();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static uint64_t NextVoiceId();
};

}  // namespace engine
