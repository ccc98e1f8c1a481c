#include "engine/audio/Audio.h"

#include <SDL.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// One sound as the output sees it: a copy, so the audio thread never reads a source.
struct Voice {
    uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    double cursor = 0;  // in clip frames; owned by the mixing side once handed over
    float gain = 0;
    bool loop = false;
    bool done = false;
};

struct State {
    std::vector<AudioSource*> sources;
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    float globalVolume = 1.0f;
    uint64_t nextVoiceId = 1;
    SDL_AudioDeviceID device = 0;
    bool initedSubsystem = false;

    std::mutex lock;          // guards `playing`
    std::vector<Voice> playing;
    std::vector<Voice> next;  // built by Update, swapped in under the lock
};

State& state() {
    static State s;
    return s;
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int len) {
    Audio::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

// While SDL looks for a device, ALSA writes its own complaints straight to stderr (ten lines
// on a machine without a sound card); the one line Init logs says all of it. ALSA's handler
// is swapped for a silent one during the search and given back after it.
#if defined(__linux__) && !defined(__ANDROID__)
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa(bool quiet) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    static auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(quiet ? SilentAlsaError : nullptr);  // null is ALSA's own handler
}
#else
void QuietAlsa(bool) {}
#endif

// Opens the output device, or says in one line why sound is off.
bool OpenDevice() {
    State& s = state();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: sound is off (no audio subsystem: ") + SDL_GetError() + ")");
        return false;
    }
    s.initedSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = Audio::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        Log::Info(std::string("Audio: sound is off (no audio device: ") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.initedSubsystem = false;
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

}  // namespace

bool Audio::Init(bool withDevice) {
    State& s = state();
    if (!withDevice || s.device) return !withDevice || s.device != 0;
    QuietAlsa(true);
    const bool opened = OpenDevice();
    QuietAlsa(false);
    return opened;
}

void Audio::Shutdown() {
    State& s = state();
    if (s.device) {
        SDL_CloseAudioDevice(s.device);
        s.device = 0;
    }
    if (s.initedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.initedSubsystem = false;
    }
    std::vector<Voice> old;
    {
        std::lock_guard guard(s.lock);
        old.swap(s.playing);
    }
}

bool Audio::hasDevice() { return state().device != 0; }

void Audio::Register(AudioSource* source) {
    auto& list = state().sources;
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void Audio::Unregister(AudioSource* source) { std::erase(state().sources, source); }

uint64_t Audio::NextVoiceId() { return state().nextVoiceId++; }

void Audio::SetGlobalVolume(float volume) { state().globalVolume = std::clamp(volume, 0.0f, 1.0f); }
float Audio::globalVolume() { return state().globalVolume; }

AudioMixer& Audio::mixer() { return *state().mixer; }
const std::shared_ptr<AudioMixer>& Audio::mixerPtr() { return state().mixer; }
void Audio::SetMixer(std::shared_ptr<AudioMixer> mixer) {
    state().mixer = mixer ? std::move(mixer) : std::make_shared<AudioMixer>();
}

void Audio::Update() {
    State& s = state();
    const double dt = Time::deltaTime();
    s.mixer->Advance(static_cast<float>(dt));

    // A source may stop or start others only from game code, never from here,
    // so the list does not change while it is walked.
    s.next.clear();
    for (AudioSource* src : s.sources) {
        src->Advance(dt);
        if (src->paused_) continue;
        const float gain = src->volume_ * s.mixer->OutputVolume(src->outputGroup_) * s.globalVolume;
        if (src->playing_ && src->clip_)
            s.next.push_back({src->voiceId_, src->clip_, src->position_ * src->clip_->frequency(), gain, src->loop_});
        for (auto& shot : src->oneShots_)
            s.next.push_back({shot.voiceId, shot.clip, shot.position * shot.clip->frequency(),
                              gain * shot.volumeScale, false});
    }
    {
        std::lock_guard guard(s.lock);
        // A sound already under way keeps the output's own cursor, so it plays
        // on smoothly between frames; a new pass starts where the source says.
        for (Voice& v : s.next) {
            for (const Voice& old : s.playing) {
                if (old.id == v.id) {
                    v.cursor = old.cursor;
                    v.done = old.done && !v.loop;
                    break;
                }
            }
        }
        s.playing.swap(s.next);
    }
    // The previous list's clips are released here, on the main thread.
    s.next.clear();
}

void Audio::Mix(float* out, int frames) {
    State& s = state();
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard guard(s.lock);
    for (Voice& v : s.playing) {
        if (v.done || v.gain <= 0 || !v.clip) continue;
        const AudioClip& c = *v.clip;
        const int64_t n = c.frames();
        const double step = static_cast<double>(c.frequency()) / kOutputRate;
        for (int i = 0; i < frames; ++i) {
            auto f = static_cast<int64_t>(v.cursor);
            if (f >= n) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                v.cursor -= static_cast<double>(n);
                f = static_cast<int64_t>(v.cursor);
            }
            out[2 * i] += c.Sample(f, 0) * v.gain;
            out[2 * i + 1] += c.Sample(f, 1) * v.gain;
            v.cursor += step;
        }
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int Audio::voiceCount() {
    State& s = state();
    std::lock_guard guard(s.lock);
    return static_cast<int>(s.playing.size());
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Audio", [] {
    Audio::Shutdown();
    Audio::SetGlobalVolume(1.0f);
    Audio::SetMixer(nullptr);
});
}  // namespace

}  // namespace engine
