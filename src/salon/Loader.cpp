/*
 * Loads a scene in the background but holds its activation until the bar has filled, or until the
 * load is ready as the intro ends. The coroutine started in Awake publishes progressValue and
 * resets timer; Update reads both, eases the bar and picks the moment to activate. The bar reports
 * back through onDone.
 */
#include "src/salon/Loader.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/ProgressBar.h"

namespace hairsalon {

std::string Loader::MainMenuFor(int tutorialState) {
    return tutorialState == 5 ? "MainMenuScene2" : "MainMenuScene";
}

void Loader::Awake() {
    progressValue = 0;
    if (ProgressBar* bar = progressBar.get()) bar->SetValue(progressValue);
    if (engine::Node* holder = progressBarHolder.get()) holder->SetActive(false);
    StartSequence(LoadingSequence());
}

engine::Sequence Loader::LoadingSequence() {
    co_await engine::NextFrame{};
    if (sceneToLoad.empty()) sceneToLoad = MainMenuFor(SavedData::GetInt("tutorial_state", 0));
    operation = engine::SceneManager::LoadSceneAsync(sceneToLoad);
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    auto op = operation;
    while (!op->isDone()) {
        // Progress of 0.9 counts as fully loaded while activation is held, so 0.45 gives 0.5 here.
        progressValue = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
        // Zeroing timer keeps the easing weight at about one frame's delta until the load is
        // ready; then it grows.
        if (op->progress() < 0.9f)
            timer = 0;
        else
            progressValue = 1;
        co_await engine::NextFrame{};
    }
}

void Loader::ActivateScene() {
    if (operation) operation->allowSceneActivation = true;
}

void Loader::Update() {
    engine::Node* holder = progressBarHolder.get();
    engine::Animator* anim = animator.get();
    bool introOver = !anim || !anim->IsInState(animName);
    if (introOver && holder && !holder->activeSelf()) {
        // If loading finished during the intro, no bar is shown.
        if (progressValue < 1) {
            holder->SetActive(true);
            if (ProgressBar* bar = progressBar.get()) {
                bar->SetValue(progressValue);
                engine::Ref<Loader> self(this);
                bar->onDone = [self] {
                    if (Loader* l = self.get()) l->ActivateScene();
                };
            }
        } else {
            ActivateScene();
        }
    } else if (introOver && !holder && progressValue >= 1) {
        ActivateScene();
    }
    if (operation && !operation->isDone()) {
        timer += engine::Time::deltaTime();
        // Once timer reaches 1 the weight is 1, so the bar lands on progressValue and can finish
        // instead of creeping towards it.
        if (ProgressBar* bar = progressBar.get())
            bar->SetValue(bar->Value() + (progressValue - bar->Value()) * std::min(timer, 1.0f));
    }
}

}  // namespace hairsalon
