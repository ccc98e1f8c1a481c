#include "src/presentation/SoundsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

using engine::AudioSource;
using engine::Ref;

namespace {

constexpr const char* kLoaderLoop = "LoaderScissorsLoop";
constexpr const char* kSoundTrackMark = "SoundTrack";
// Fades end on time despite float drift in the frame times.
constexpr double kTimeEpsilon = 1e-6;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The noisy tool loops that give way to the character's voice.
bool IsNoisyToolSound(std::string_view name) { return StartsWith(name, "HairDryer") || StartsWith(name, "Shower"); }

// t grows by the frame time before each step; the fade ends on the first frame
// where t has reached the duration before stepping.
engine::Sequence FadeVolume(Ref<AudioSource> source, float from, float to, double duration, bool fadeIn) {
    if (!source) co_return;
    if (fadeIn) {
        source->SetVolume(0.0f);
        source->Play();
    }
    if (duration <= 0) source->SetVolume(to);
    double t = 0;
    while (t < duration - kTimeEpsilon) {
        t += engine::Time::deltaTime();
        if (!source) co_return;
        const double f = std::min(1.0, t / duration);
        source->SetVolume(static_cast<float>(from + (to - from) * f));
        co_await engine::NextFrame{};
    }
    if (source && !fadeIn && to <= 0.0f) source->Stop();
}

engine::Sequence LoopAfterPreLoop(Ref<AudioSource> preLoop, Ref<AudioSource> loop) {
    co_await engine::Until([preLoop] { return !preLoop || !preLoop->isPlaying(); });
    if (loop) loop->Play();
}

engine::Sequence PostLoopAfterPass(Ref<AudioSource> loop, Ref<AudioSource> postLoop) {
    co_await engine::Until([loop] { return !loop || !loop->isPlaying(); });
    if (loop) {
        loop->Stop();
        loop->SetLoop(true);
    }
    if (postLoop) postLoop->Play();
}

}  // namespace

void SoundsController::Awake() {
    SoundsController* live = instance_.get();
    if (live && live != this && !live->destroyRequested()) {
        duplicate_ = true;
        engine::Destroy(&node());
        return;
    }
    instance_ = this;
    CollectSceneSounds();
}

void SoundsController::Start() {
    if (duplicate_) return;
    CollectCharacterSounds();
}

void SoundsController::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void SoundsController::Initialize() {
    allSounds_.clear();
    allSoundNames_.clear();
    characterSounds_.clear();
    toolInActionSounds_.clear();
    soundTracks_.clear();
    CollectSceneSounds();
    CollectCharacterSounds();
}

bool SoundsController::Enter(AudioSource* source, bool character) {
    const std::string& name = source->node().name;
    if (allSounds_.count(name)) {
        engine::Log::Info("SoundsController: two sounds named " + name + "; collection ends here");
        return false;
    }
    allSounds_.emplace(name, source);
    allSoundNames_.push_back(name);
    if (character) characterSounds_.emplace(name, source);
    return true;
}

void SoundsController::CollectSceneSounds() {
    // Fixed category order; it decides which soundtrack counts as "first".
    const Ref<engine::Node>* parents[] = {&preLoopsSoundsParent, &postLoopsSoundsParent,   &toolPickupsSoundsParent,
                                          &toolInActionsSoundsParent, &soundTracksParent, &uiSoundsParent,
                                          &otherSoundsParent};
    for (const Ref<engine::Node>* parent : parents) {
        engine::Node* p = parent->get();
        if (!p) continue;
        for (AudioSource* s : p->GetComponentsInChildren<AudioSource>(true)) {
            if (!Enter(s, false)) return;
            if (parent == &toolInActionsSoundsParent) toolInActionSounds_.emplace_back(s);
            if (parent == &soundTracksParent) soundTracks_.emplace_back(s);
        }
    }
}

void SoundsController::CollectCharacterSounds() {
    if (!GameManager::sceneIsHairstyling) return;
    engine::Node* sounds = engine::Node::Find("Sounds");
    if (!sounds) return;
    for (int i = 0; i < sounds->childCount(); ++i) {
        AudioSource* s = sounds->GetChild(i)->GetComponent<AudioSource>();
        if (s && !Enter(s, true)) return;
    }
}

AudioSource* SoundsController::GetAudioSource(std::string_view name) const {
    auto it = allSounds_.find(std::string(name));
    return it == allSounds_.end() ? nullptr : it->second.get();
}

float SoundsController::Volume(std::string_view name) const {
    AudioSource* s = GetAudioSource(name);
    return s ? s->volume() : -1.0f;
}

void SoundsController::Fade(AudioSource* source, float from, float to, float duration, bool fadeIn) {
    StartSequence(FadeVolume(source, from, to, duration, fadeIn));
}

void SoundsController::PlayOnce(std::string_view name, bool doNotPause) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    if (GameManager::pauseExecution && !doNotPause) return;
    if (s->isPlaying()) return;
    // A sound left silent by a fade-out would otherwise play unheard.
    if (s->volume() < MIN_AUDIBLE_VOLUME) s->SetVolume(1.0f);
    s->Play();
}

void SoundsController::PlayOneShot(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    s->SetVolume(1.0f);
    s->PlayOneShot(s->clip());
}

void SoundsController::PlayWithFadeIn(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s || s->isPlaying()) return;
    Fade(s, 0.0f, 1.0f, fadeInTime, true);
}

void SoundsController::PlayRandom(std::string_view prefix, bool fadeIn) {
    std::vector<const std::string*> candidates;
    for (const std::string& n : allSoundNames_)
        if (StartsWith(n, prefix)) candidates.push_back(&n);
    if (candidates.empty()) return;
    const std::string& name = *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    if (IsNoisyToolSound(name)) {
        for (auto& [n, c] : characterSounds_)
            if (c && c->isPlaying()) return;
    }
    s->SetVolume(1.0f);
    if (fadeIn)
        Fade(s, 0.0f, 1.0f, fadeInTime, true);
    else
        s->Play();
}

void SoundsController::PlayWithPreLoop(std::string_view name) {
    AudioSource* loop = GetAudioSource(name);
    AudioSource* pre = GetAudioSource(std::string(name) + "PreLoop");
    if (!loop || !pre) return;
    if (GameManager::pauseExecution) return;
    loop->SetVolume(1.0f);
    pre->Play();
    StartSequence(LoopAfterPreLoop(pre, loop));
}

void SoundsController::StopWithPostLoop(std::string_view name, bool immediate) {
    AudioSource* loop = GetAudioSource(name);
    AudioSource* post = GetAudioSource(std::string(name) + "PostLoop");
    if (!loop || !post) return;
    loop->SetVolume(1.0f);
    loop->SetLoop(false);
    if (immediate) {
        loop->Stop();
        loop->SetLoop(true);
        post->Play();
        return;
    }
    StartSequence(PostLoopAfterPass(loop, post));
}

void SoundsController::StopWithFadeOut(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    Fade(s, s->volume(), 0.0f, fadeOutTime, false);
}

void SoundsController::StopCurrentPlayingSoundtrackWithFadeOut() {
    for (auto& t : soundTracks_) {
        if (t && t->isPlaying() && t->loop()) {
            Fade(t.get(), t->volume(), 0.0f, fadeOutTime, false);
            return;
        }
    }
}

void SoundsController::StopAllLoopingToolInActionSounds() {
    for (auto& t : toolInActionSounds_)
        if (t && t->loop() && t->isPlaying()) Fade(t.get(), t->volume(), 0.0f, fadeOutTime, false);
}

void SoundsController::StopAllPosingSounds() {
    for (auto& [name, s] : characterSounds_)
        if (s && StartsWith(name, "Pose") && s->isPlaying()) s->Stop();
}

void SoundsController::StopAllPlayingSounds() {
    std::vector<AudioSource*> playing;
    engine::World::ForEachComponent([&](engine::Component* c) {
        auto* s = dynamic_cast<AudioSource*>(c);
        if (!s || !s->isPlaying()) return;
        const std::string& n = s->node().name;
        if (n == kLoaderLoop || n.find(kSoundTrackMark) != std::string::npos) return;
        playing.push_back(s);
    });
    for (AudioSource* s : playing) Fade(s, s->volume(), 0.0f, STOP_ALL_FADE_TIME, false);
}

void SoundsController::FadeOutSoundtracksLoader(float progress) {
    // The loader reports 0..1; beyond that the even power would bring the music back.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float v = soundTracksVolume * std::pow(1.0f - p, 4.0f);
    for (auto& t : soundTracks_)
        if (t && t->isPlaying()) t->SetVolume(v);
}

void SoundsController::FadeOutSoundtracks(float finalVolume) {
    for (auto& t : soundTracks_) {
        if (!t || !t->isPlaying()) continue;
        soundTracksVolume = finalVolume;
        Fade(t.get(), t->volume(), finalVolume, SOUNDTRACK_FADE_TIME, false);
    }
}

}  // namespace hairsalon
