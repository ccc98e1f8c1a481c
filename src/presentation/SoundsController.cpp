/*
 * Plays, fades and chains the scene's sounds by name. Awake and Start fill the name table, and the
 * public calls look a source up there and act on it. Work that lasts longer than a frame runs as
 * sequences: fades through Fade, and a loop's start after its pre-loop. Their handles sit in
 * pending_, one entry per source, so that a later call can find and cancel what an earlier one
 * began. The delayed post-loop is the exception: its sequence is started without an entry.
 */
#include "src/presentation/SoundsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceScheduler.h"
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

// `preLoop` is the pre-loop of a loop that had not started yet: its pass ends first.
engine::Sequence PostLoopAfterPass(Ref<AudioSource> loop, Ref<AudioSource> postLoop, Ref<AudioSource> preLoop) {
    // For a loop that has not started, waiting on the loop alone would end at once and the
    // post-loop would cover the pre-loop. A source that is gone counts as finished.
    co_await engine::Until([loop, preLoop] {
        return (!loop || !loop->isPlaying()) && (!preLoop || !preLoop->isPlaying());
    });
    if (loop) {
        loop->Stop();
        // StopWithPostLoop switched looping off to let the pass run out; the next play needs it on
        // again.
        loop->SetLoop(true);
    }
    if (postLoop) postLoop->Play();
}

}  // namespace

// t grows by the frame time before each step; the fade ends on the first frame
// where t has reached the duration before stepping.
engine::Sequence SoundsController::FadeVolume(Ref<AudioSource> source, float from, float to, double duration,
                                              bool fadeIn) {
    if (!source) co_return;
    if (fadeIn) {
        source->SetVolume(0.0f);
        source->Play();
    }
    // With no duration the stepping below is skipped, so the final volume is set here.
    if (duration <= 0) source->SetVolume(to);
    double t = 0;
    // A 0.5 s fade with 0.25 s frames sets the half-way volume, then the final one, and leaves the
    // loop on the third check.
    while (t < duration - kTimeEpsilon) {
        t += engine::Time::deltaTime();
        // The source may have been destroyed while the sequence waited for the frame.
        if (!source) co_return;
        const double f = std::min(1.0, t / duration);
        source->SetVolume(static_cast<float>(from + (to - from) * f));
        co_await engine::NextFrame{};
    }
    // Only a fade-out to zero stops the source; a fade to a lower level such as 0.3 leaves it
    // playing.
    if (source && !fadeIn && to <= 0.0f) source->Stop();
}

// Starts the loop through Play, so a fade-out begun during the pre-loop cannot silence it.
engine::Sequence SoundsController::LoopAfterPreLoop(Ref<AudioSource> preLoop, Ref<AudioSource> loop) {
    co_await engine::Until([preLoop] { return !preLoop || !preLoop->isPlaying(); });
    if (loop) Play(loop.get());
}

void SoundsController::Awake() {
    // The first live controller keeps its place and a later one destroys its own node. One already
    // marked for destruction does not count, so its successor can take over.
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
    // A duplicate being destroyed must not clear the live controller's reference.
    if (instance_.get() == this) instance_.Reset();
}

// The tables are emptied first because Enter refuses a name already present. pending_ is kept, so
// running fades go on.
void SoundsController::Initialize() {
    allSounds_.clear();
    allSoundNames_.clear();
    characterSounds_.clear();
    toolInActionSounds_.clear();
    soundTracks_.clear();
    CollectSceneSounds();
    CollectCharacterSounds();
}

// Names are the lookup keys and must be unique. The first source with a name keeps it, and false
// tells the caller to stop collecting.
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
            // Leaves the whole walk, so the rest of this category and all later ones stay out of
            // the tables.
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
    // Only direct children are looked at, and those without an audio source are skipped.
    for (int i = 0; i < sounds->childCount(); ++i) {
        AudioSource* s = sounds->GetChild(i)->GetComponent<AudioSource>();
        if (s && !Enter(s, true)) return;
    }
}

AudioSource* SoundsController::GetAudioSource(std::string_view name) const {
    auto it = allSounds_.find(name);
    return it == allSounds_.end() ? nullptr : it->second.get();
}

AudioSource* SoundsController::GetPartner(std::string_view name, std::string_view suffix) const {
    char buffer[128];
    // A joined name longer than 128 characters counts as unknown.
    if (name.size() + suffix.size() > sizeof buffer) return nullptr;
    name.copy(buffer, name.size());
    suffix.copy(buffer + name.size(), suffix.size());
    return GetAudioSource(std::string_view(buffer, name.size() + suffix.size()));
}

// Looks for the source's own entry while noting the first one free for reuse, meaning its source
// is gone or neither of its sequences runs. The returned pointer holds only until the next call
// that creates, since emplace_back may move the entries.
SoundsController::Pending* SoundsController::PendingOf(AudioSource* source, bool create) {
    Pending* spare = nullptr;
    for (Pending& p : pending_) {
        if (p.source.get() == source) return &p;
        const bool idle = !engine::SequenceScheduler::IsRunning(p.fade) &&
                          !engine::SequenceScheduler::IsRunning(p.handOver);
        if (!spare && (!p.source || idle)) spare = &p;
    }
    if (!create) return nullptr;
    if (!spare) spare = &pending_.emplace_back();
    *spare = Pending{};
    spare->source = source;
    return spare;
}

bool SoundsController::IsFadingOut(AudioSource* source) {
    Pending* p = PendingOf(source, false);
    return p && p->fadingOut && engine::SequenceScheduler::IsRunning(p->fade);
}

// Leaves fade-ins and fades to a level above zero running. The volume stays where the fade had
// brought it, so callers that need full volume set it themselves.
void SoundsController::CancelFadeOut(AudioSource* source) {
    Pending* p = PendingOf(source, false);
    if (!p || !p->fadingOut) return;
    StopSequence(p->fade);
    p->fade = {};
    p->fadingOut = false;
}

void SoundsController::CancelHandOver(AudioSource* loop, bool stopPreLoop) {
    Pending* p = PendingOf(loop, false);
    if (!p || !engine::SequenceScheduler::IsRunning(p->handOver)) return;
    StopSequence(p->handOver);
    p->handOver = {};
    // Without stopPreLoop the pre-loop plays to its end, but the loop no longer follows it.
    if (stopPreLoop && p->preLoop) p->preLoop->Stop();
    p->preLoop.Reset();
}

void SoundsController::Play(AudioSource* source) {
    CancelFadeOut(source);
    source->Play();
}

float SoundsController::Volume(std::string_view name) const {
    AudioSource* s = GetAudioSource(name);
    return s ? s->volume() : -1.0f;
}

void SoundsController::Fade(AudioSource* source, float from, float to, float duration, bool fadeIn) {
    Pending* p = PendingOf(source, true);
    // Two fades on one source would both write its volume each frame, so the earlier one ends
    // first.
    StopSequence(p->fade);
    // Marks only fades that end in silence; a soundtrack lowered to 0.3 is not one that Play would
    // cancel.
    p->fadingOut = !fadeIn && to <= 0.0f;
    p->fade = StartSequence(FadeVolume(source, from, to, duration, fadeIn));
}

void SoundsController::PlayOnce(std::string_view name, bool doNotPause) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    if (GameManager::pauseExecution && !doNotPause) return;
    if (s->isPlaying()) return;
    // A sound left silent by a fade-out would otherwise play unheard.
    if (s->volume() < MIN_AUDIBLE_VOLUME) s->SetVolume(1.0f);
    Play(s);
}

void SoundsController::PlayOneShot(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    // Otherwise the fade's next step would pull the volume down again and stop the source at its
    // end.
    CancelFadeOut(s);
    s->SetVolume(1.0f);
    s->PlayOneShot(s->clip());
}

void SoundsController::PlayWithFadeIn(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s || s->isPlaying()) return;
    Fade(s, 0.0f, 1.0f, fadeInTime, true);
}

void SoundsController::PlayRandom(std::string_view prefix, bool fadeIn) {
    // Counted, then walked again to the pick: the drying loop asks every frame.
    int count = 0;
    for (const std::string& n : allSoundNames_)
        if (StartsWith(n, prefix)) ++count;
    if (count == 0) return;
    // Counts down over matching names only: with three matches, a pick of 1 passes the first and
    // takes the second.
    int pick = engine::Random::Range(0, count);
    const std::string* chosen = nullptr;
    for (const std::string& n : allSoundNames_)
        if (StartsWith(n, prefix) && pick-- == 0) {
            chosen = &n;
            break;
        }
    const std::string& name = *chosen;
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    if (IsNoisyToolSound(name)) {
        // One speaking character sound is enough to drop the request; nothing is queued for later.
        for (auto& [n, c] : characterSounds_)
            if (c && c->isPlaying()) return;
    }
    s->SetVolume(1.0f);
    if (fadeIn)
        Fade(s, 0.0f, 1.0f, fadeInTime, true);
    else
        Play(s);
}

void SoundsController::PlayWithPreLoop(std::string_view name) {
    AudioSource* loop = GetAudioSource(name);
    AudioSource* pre = GetPartner(name, "PreLoop");
    if (!loop || !pre) return;
    if (GameManager::pauseExecution) return;
    // Ends an earlier wait, which would otherwise start the loop a second time. The pre-loop is
    // left alone because it is played again below.
    CancelHandOver(loop, false);
    CancelFadeOut(loop);
    // A loop still sounding from the touch before starts over after its pre-loop.
    loop->Stop();
    loop->SetVolume(1.0f);
    // Must play before the hand-over begins, as that sequence takes a silent pre-loop for a
    // finished one.
    pre->Play();
    Pending* p = PendingOf(loop, true);
    p->preLoop = pre;
    p->handOver = StartSequence(LoopAfterPreLoop(pre, loop));
}

void SoundsController::StopWithPostLoop(std::string_view name, bool immediate) {
    AudioSource* loop = GetAudioSource(name);
    AudioSource* post = GetPartner(name, "PostLoop");
    if (!loop || !post) return;
    Pending* p = PendingOf(loop, false);
    // Read before CancelHandOver, which clears the entry's pre-loop. It stays empty when the loop
    // has already taken over.
    Ref<AudioSource> preLoop =
        p && engine::SequenceScheduler::IsRunning(p->handOver) ? p->preLoop : Ref<AudioSource>();
    CancelHandOver(loop, immediate);
    CancelFadeOut(loop);
    loop->SetVolume(1.0f);
    // With looping off, the source ends by itself after the present pass, which is what the
    // delayed post-loop waits for.
    loop->SetLoop(false);
    if (immediate) {
        loop->Stop();
        loop->SetLoop(true);
        post->Play();
        return;
    }
    StartSequence(PostLoopAfterPass(loop, post, preLoop));
}

void SoundsController::StopWithFadeOut(std::string_view name) {
    AudioSource* s = GetAudioSource(name);
    if (!s) return;
    // Stops a loop that is still waiting from starting after this call; its pre-loop is left to
    // finish.
    CancelHandOver(s, false);
    Fade(s, s->volume(), 0.0f, fadeOutTime, false);
}

void SoundsController::StopCurrentPlayingSoundtrackWithFadeOut() {
    for (auto& t : soundTracks_) {
        // Takes the first match in collection order and leaves any other soundtrack playing.
        if (t && t->isPlaying() && t->loop()) {
            Fade(t.get(), t->volume(), 0.0f, fadeOutTime, false);
            return;
        }
    }
}

void SoundsController::StopAllLoopingToolInActionSounds() {
    for (auto& t : toolInActionSounds_) {
        if (!t || !t->loop()) continue;
        // Done even for a loop that is silent, since one waiting for its pre-loop is not playing
        // yet.
        CancelHandOver(t.get(), false);
        // Without the fading check each frame would begin a new fade from the present volume, and
        // none would reach its end and stop the source.
        if (t->isPlaying() && !IsFadingOut(t.get())) Fade(t.get(), t->volume(), 0.0f, fadeOutTime, false);
    }
}

void SoundsController::StopAllPosingSounds() {
    for (auto& [name, s] : characterSounds_)
        if (s && StartsWith(name, "Pose") && s->isPlaying()) s->Stop();
}

void SoundsController::StopAllPlayingSounds() {
    std::vector<AudioSource*> playing;
    // Walks the world instead of the name table, so it also reaches sources that were never
    // collected.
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
    // Falls fast at first: at progress 0.5 the factor is 0.0625. At 1 the volume is 0, but the
    // source is not stopped.
    const float v = soundTracksVolume * std::pow(1.0f - p, 4.0f);
    for (auto& t : soundTracks_)
        if (t && t->isPlaying()) t->SetVolume(v);
}

void SoundsController::FadeOutSoundtracks(float finalVolume) {
    for (auto& t : soundTracks_) {
        if (!t || !t->isPlaying()) continue;
        // The loading fade scales from this value, so it has to follow the new level or the music
        // would jump back up. It changes only if a soundtrack is playing.
        soundTracksVolume = finalVolume;
        Fade(t.get(), t->volume(), finalVolume, SOUNDTRACK_FADE_TIME, false);
    }
}

}  // namespace hairsalon
