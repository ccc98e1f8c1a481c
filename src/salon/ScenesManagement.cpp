/*
 * Runs a scene switch as a chain of sequences. LoadScene saves and guards against overlap, then
 * either switches plainly or hands over to LoadAsynchronously, which holds the new scene back
 * while AnimateProgress fills the bar. Bar and load meet in Progress(): once it passes the
 * threshold, the scene may activate. OnSceneLoaded then lifts the pause and hides the overlay.
 */
#include "src/salon/ScenesManagement.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "src/hair/HairStats.h"
#include "src/presentation/SoundsController.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {
constexpr const char* PROGRESS = "Progress";
constexpr float kShowSeconds = 1.5f;
constexpr float kActivateAbove = 0.97f;
}  // namespace

void ScenesManagement::Awake() {
    // Only the instance that claims the singleton registers a handler, and OnDestroy removes it
    // only if that same instance releases the claim.
    if (!instance_.Claim(*this)) return;
    handlerId_ = engine::SceneManager::AddLoadedHandler([this](engine::Scene& s) { OnSceneLoaded(s); });
}

void ScenesManagement::OnDestroy() {
    if (instance_.Release(*this)) engine::SceneManager::RemoveLoadedHandler(handlerId_);
}

// Without an animator the last animated value stands in, so the loading loop can still reach its
// threshold.
float ScenesManagement::Progress() const {
    const engine::Animator* a = animator.get();
    return a ? a->GetFloat(PROGRESS) : loadingProgress;
}

void ScenesManagement::SetProgress(float value) {
    if (engine::Animator* a = animator.get()) a->SetFloat(PROGRESS, value);
}

void ScenesManagement::LoadAnySceneAsync(const std::string& sceneName) {
    // A photo newly placed in the album is saved with the rest of what leaving saves (LoadScene).
    loadAsynchronously = true;
    StartSequence(LoadScene(sceneName, 0));
}

void ScenesManagement::LoadAnyScene(const std::string& sceneName) {
    loadAsynchronously = false;
    StartSequence(LoadScene(sceneName, 0));
}

engine::Sequence ScenesManagement::LoadScene(std::string sceneName, float delay) {
    // A request made during a switch ends here, before anything is saved.
    if (sceneIsBeingLoaded) co_return;
    GameManager::SaveOnLeaving();
    sceneIsBeingLoaded = true;
    // Both public entry points pass 0, which waits a single frame.
    if (delay <= 0)
        co_await engine::NextFrame{};
    else
        co_await engine::Seconds{delay};
    if (loadAsynchronously) {
        co_await LoadAsynchronously(std::move(sceneName));
    } else {
        engine::SceneManager::LoadScene(sceneName);
        // The guard is cleared once the plain switch is under way.
        sceneIsBeingLoaded = false;
    }
}

engine::Sequence ScenesManagement::LoadAsynchronously(std::string sceneName) {
    operation = engine::SceneManager::LoadSceneAsync(sceneName);
    // No operation means no load: clearing the guard lets later requests through, and the overlay
    // has not been shown yet.
    if (!operation) {
        sceneIsBeingLoaded = false;
        co_return;
    }
    operation->allowSceneActivation = false;
    // Remembered now, since the ad check below concerns the scene being left.
    const bool leavingSalon = GameManager::sceneIsHairstyling;
    ShowOverlay();
    SetProgress(0);
    fakeProgress = 0;
    GameManager::pauseExecution = true;
    co_await engine::Seconds{kShowSeconds};
    // (The map camera's zoom joins with the camera controller.)
    auto op = operation;
    // The local shared pointer keeps the operation alive across the waits, even if the member is
    // replaced.
    while (!op->isDone()) {
        if (!progressAnimationRunning) {
            // A load progress of 0.45 counts as 0.5, and 0.9 or more counts as 1.
            float real = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
            if (real >= 0.7f) {
                loadingProgress = real;
                StartSequence(AnimateProgress(real, 2.0f));
            } else if (fakeProgress < 0.7f) {
                // While the real load is below 0.7, the bar creeps up by 0.1 per 2.5-second
                // animation and stops at about 0.7.
                fakeProgress += 0.1f;
                StartSequence(AnimateProgress(fakeProgress, 2.5f));
            }
        }
        if (SoundsController* sounds = SoundsController::Instance()) sounds->FadeOutSoundtracksLoader(Progress());
        // Testing allowSceneActivation makes this block run once per load, so at most one ad is
        // requested.
        if (Progress() > kActivateAbove && !op->allowSceneActivation) {
            if (leavingSalon && GameManager::tutorialState > 2 && GameManager::canShowInterstitial)
                AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_START_END, nullptr);
            op->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
    sceneIsBeingLoaded = false;
}

engine::Sequence ScenesManagement::AnimateProgress(float target, float duration) {
    progressAnimationRunning = true;
    const float from = Progress();
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime();
        // From 0.3 to 1 over 2 seconds, the value is 0.65 after one second and passes 0.97 after
        // about 1.9. The min keeps a long last frame from overshooting.
        float value = from + (target - from) * std::min(t / duration, 1.0f);
        SetProgress(value);
        loadingProgress = value;
        if (t >= duration) break;
        co_await engine::NextFrame{};
    }
    progressAnimationRunning = false;
}

void ScenesManagement::OnSceneLoaded(engine::Scene&) {
    canvas = node().GetComponentInChildren<engine::Canvas>(true);
    animator = node().GetComponentInChildren<engine::Animator>(true);
    GameManager::pauseExecution = false;
    HairStats::loadFinished = false;
    // A plain switch never raised the overlay, so there is nothing to hide.
    if (overlayShown && loadingProgress > 0.9f) HideOverlay();
}

void ScenesManagement::ShowOverlay() {
    overlayShown = true;
    if (engine::Animator* a = animator.get()) {
        // A Hide still pending would otherwise compete with the new Show.
        a->ResetTrigger("Hide");
        a->SetTrigger("Show");
    }
}

void ScenesManagement::HideOverlay() {
    overlayShown = false;
    if (engine::Animator* a = animator.get()) a->SetTrigger("Hide");
}

}  // namespace hairsalon
