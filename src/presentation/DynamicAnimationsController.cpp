/*
 * Play only records a request, and Update turns it into an animation on its next run. playFinished
 * is the gate between them: it closes when an animation is asked for or shown, and OnComplete
 * opens it again when track 0 completes. With no request left, GoIdle shows the resting idle and
 * starts a timer that asks for an idle variation through Play, so idling goes round by itself. The
 * eyes are separate: LookAt stores a point, and AimEyes applies it at the end of each Update.
 */
#include "src/presentation/DynamicAnimationsController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "src/presentation/AnimationRandom.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kRestingIdle = "Idle_01";
constexpr std::string_view kThankYou = "ThankYou";

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

void DynamicAnimationsController::Play(std::string_view name, int number, bool loop) {
    animationName.assign(name);
    // Name and number are stored even when the call is then turned away, and a loop in progress
    // reads them again every frame.
    animationIndex = number;
    if (!playFinished) return;
    (loop ? playLoop : playSingle) = true;
}

void DynamicAnimationsController::Play(std::string_view name, int minNumber, int maxNumber, bool doNotWait) {
    animationName.assign(name);
    animationMinIndex = minNumber;
    animationMaxIndex = maxNumber;
    // doNotWait lets a request cut into an animation that is still playing.
    if (!playFinished && !doNotWait) return;
    playSingleRandom = true;
    // Closed here and not only when the animation starts, so another waiting Play before the next
    // Update is turned away.
    playFinished = false;
}

void DynamicAnimationsController::LookAt(engine::Vec3 worldPoint) {
    lookTarget_ = worldPoint;
    looking_ = true;
}

void DynamicAnimationsController::StopLooking() { looking_ = false; }

void DynamicAnimationsController::Start() {
    if (!characterAnimator) {
        auto* a = node().GetComponent<engine::SkeletonAnimation>();
        if (!a) a = node().GetComponentInChildren<engine::SkeletonAnimation>(true);
        characterAnimator = a;
    }
    engine::SkeletonAnimation* anim = characterAnimator.get();
    if (!anim || !anim->Initialize()) return;
    const engine::Node* parent = node().parent();
    // Under a parent named WinCharacter the skeleton keeps the animation it already has.
    if (!parent || parent->name != "WinCharacter") anim->SetAnimationName(kRestingIdle);
    if (!listening_) {
        // Guards against a second listener if Start runs again, which would handle each completion
        // twice.
        listening_ = true;
        // The listener holds a reference, not this, because the animation state may outlive the
        // component.
        engine::Ref<DynamicAnimationsController> self(this);
        anim->state()->AddCompleteListener([self](const engine::TrackEntry& e) {
            if (auto* c = self.get(); c && e.track == 0) c->OnComplete();
        });
    }
    // Names become indices once, so AimEyes needs no lookup per frame; eyeBones changed later are
    // not picked up.
    eyeIndices_.clear();
    for (const std::string& bone : eyeBones) eyeIndices_.push_back(anim->data()->FindBone(bone));
}

void DynamicAnimationsController::Update() {
    engine::SkeletonAnimation* anim = characterAnimator.get();
    if (!anim || !anim->valid()) return;
    // One request is served per frame, single before random before loop; idling gets its turn only
    // when none of them runs.
    if (playSingle) {
        PlaySingleAnimation();
    } else if (playSingleRandom && !animationName.empty()) {
        StopIdleTimer();
        PlayRandomAnimation();
    } else if (playLoop) {
        StopIdleTimer();
        PlayLoopAnimation();
    } else if (playFinished && !playingIdle && !anim->AnimationName().empty() &&
               !Contains(anim->AnimationName(), kThankYou)) {
        // The old timer has to go first, because GoIdle keeps a pending one and would not draw a
        // new number and wait.
        StopIdleTimer();
        GoIdle();
    }
    // Letting go ends the loop; the character goes idle after its next completion.
    if (playLoop && engine::Input::GetMouseButtonUp(0)) playLoop = false;
    AimEyes();
}

// Shows the request held in shown_; true when it was not already playing.
bool DynamicAnimationsController::ShowAnimation() {
    engine::SkeletonAnimation* anim = characterAnimator.get();
    // Compared before the name is set; afterwards the two would always match.
    const bool changed = anim->AnimationName() != shown_;
    anim->SetAnimationName(shown_);
    return changed;
}

void DynamicAnimationsController::PlaySingleAnimation() {
    playFinished = false;
    playingIdle = false;
    AnimationNameWithNumber(animationName, animationIndex, shown_);
    ShowAnimation();
    if (GameManager::sceneIsHairstyling) {
        if (auto* s = SoundsController::Instance()) s->PlayRandom(shown_, false);
    } else {
        PlayIdleSound();
    }
    // Cleared so the request is served once; playLoop, in contrast, stays set until the pointer is
    // released.
    playSingle = false;
}

void DynamicAnimationsController::PlayRandomAnimation() {
    playFinished = false;
    playingIdle = false;
    // GoIdle draws with the same previousIndex, so the random and idle draws share that state.
    const int number = DrawAnimationNumber(animationMinIndex, animationMaxIndex, previousIndex);
    AnimationNameWithNumber(animationName, number, shown_);
    animationIndex = number;
    ShowAnimation();
    if (GameManager::sceneIsHairstyling) {
        if (auto* s = SoundsController::Instance()) {
            // Stopped before the new sound starts; the other way round could silence the one just
            // begun.
            if (animationName.starts_with("Pose")) s->StopAllPosingSounds();
            s->PlayRandom(shown_, true);
        }
    }
    if (shown_.starts_with(kThankYou)) {
        // Collected afresh each time, inactive children included, so sounds added or removed under
        // the node are accounted for.
        RebuildThankYouSounds();
        PlayThankYouSound();
    }
    playSingleRandom = false;
}

void DynamicAnimationsController::PlayLoopAnimation() {
    // A completion during the loop opens the gate, and the next frame's call closes it again, so
    // idling waits until the loop has been let go.
    playFinished = false;
    playingIdle = false;
    AnimationNameWithNumber(animationName, animationIndex, shown_);
    // The request repeats every frame; its voice starts only with the loop, not every frame.
    if (ShowAnimation() && GameManager::sceneIsHairstyling)
        if (auto* s = SoundsController::Instance()) s->PlayRandom(shown_, false);
}

void DynamicAnimationsController::GoIdle() {
    playingIdle = true;
    characterAnimator->SetAnimationName(kRestingIdle);
    if (idleTimerPending_) return;
    // The draw starts at 2 because number 1 is the resting idle already showing. It is made now,
    // not when the timer ends.
    const int number = DrawAnimationNumber(2, 10, previousIndex);
    idleWait_ = GameManager::sceneIsHairstyling ? engine::Random::Range(IDLE_WAIT_MIN_SALON, IDLE_WAIT_MAX_SALON)
                                                : engine::Random::Range(IDLE_WAIT_MIN, IDLE_WAIT_MAX);
    idleTimerPending_ = true;
    idleTimer_ = StartSequence(IdleTimer(number, idleWait_));
}

// When the wait ends, Play sets playSingle, the next Update shows the variation, and its
// completion leads back to GoIdle and a new timer. If something else is playing by then, Play
// turns the request away.
engine::Sequence DynamicAnimationsController::IdleTimer(int number, float wait) {
    co_await engine::Seconds{wait};
    // Cleared before Play, as this sequence is no longer one that StopIdleTimer should stop.
    idleTimerPending_ = false;
    Play(kIdle, number, false);
}

void DynamicAnimationsController::StopIdleTimer() {
    if (!idleTimerPending_) return;
    StopSequence(idleTimer_);
    idleTimerPending_ = false;
}

void DynamicAnimationsController::OnComplete() {
    engine::SkeletonAnimation* anim = characterAnimator.get();
    // Going idle keeps an idle timer that is already waiting.
    if (anim && Contains(anim->AnimationName(), kThankYou)) GoIdle();
    // Any completion on track 0 opens the gate, the resting idle's included. After a thank-you,
    // GoIdle has already run above, since Update leaves that animation out of its idle branch.
    playFinished = true;
}

void DynamicAnimationsController::OnDisable() {
    // Hiding the character stops her timer with her sequences; she idles afresh when shown.
    idleTimerPending_ = false;
    // Left true, it would keep Update out of its idle branch, and no new timer would start.
    playingIdle = false;
}

// Picks at random among the idle sounds whose node name starts with the shown animation's name, so
// one animation can have several voices.
void DynamicAnimationsController::PlayIdleSound() {
    std::vector<engine::AudioSource*> matching;
    for (const auto& ref : idleSounds)
        if (engine::AudioSource* s = ref.get(); s && s->node().name.starts_with(shown_)) matching.push_back(s);
    if (matching.empty()) return;
    // Relies on the integer Range leaving out its upper end, as size() is not a valid index.
    engine::AudioSource* s = matching[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))];
    // If the one picked is already playing it carries on; no other is tried.
    if (!s->isPlaying()) s->Play();
}

void DynamicAnimationsController::RebuildThankYouSounds() {
    thankYouSounds.clear();
    for (engine::AudioSource* s : node().GetComponentsInChildren<engine::AudioSource>(true))
        if (Contains(s->node().name, kThankYou)) thankYouSounds.emplace_back(s);
}

void DynamicAnimationsController::PlayThankYouSound() {
    // One thank-you sound still playing, whichever it is, keeps a new one from starting over it.
    for (const auto& ref : thankYouSounds)
        if (engine::AudioSource* s = ref.get(); s && s->isPlaying()) return;
    for (const auto& ref : thankYouSounds) {
        engine::AudioSource* s = ref.get();
        if (!s || !s->node().name.starts_with(shown_)) continue;
        s->SetVolume(1.0f);
        s->Play();
        return;
    }
}

void DynamicAnimationsController::AimEyes() {
    engine::SkeletonAnimation* anim = characterAnimator.get();
    if (!looking_) {
        // The offsets are taken back once after looking ends; later frames leave the bones alone.
        if (eyesMoved_)
            for (int bone : eyeIndices_) anim->SetBoneOffset(bone, {});
        eyesMoved_ = false;
        return;
    }
    const engine::Skeleton* skeleton = anim->skeleton();
    // The point goes from world space to the skeleton's space here, and in the loop on to each
    // eye's parent bone, where the setup position is given.
    const engine::Vec3 local = anim->transform().InverseTransformPoint(lookTarget_);
    for (int bone : eyeIndices_) {
        if (bone < 0) continue;
        // The pupil moves from its place towards the point, in its parent bone's space, at most eyeReach.
        const auto& data = skeleton->data().bones[static_cast<size_t>(bone)];
        const engine::Vec2 p = skeleton->SkeletonToBone(data.parent, {local.x, local.y});
        const float dx = p.x - data.setup.x, dy = p.y - data.setup.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // With a reach of 2 and an offset of (3, 4), len is 5 and k is 0.4, which moves the pupil
        // by (1.2, 1.6). A point within reach gives k = 1, and one practically on the pupil gives
        // 0 and avoids dividing by zero.
        const float k = len > 1e-5f ? std::min(eyeReach, len) / len : 0.0f;
        anim->SetBoneOffset(bone, {dx * k, dy * k});
    }
    eyesMoved_ = true;
}

}  // namespace hairsalon
