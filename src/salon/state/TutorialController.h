#pragma once
// TutorialController: leads a first-time player. So far only what the styling
// tools and the shop ask of it: whether one runs (an instance exists), its current
// step and the report that the player did what a step asks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class TutorialController : public engine::Component {
public:
    static TutorialController* Instance() { return instance_.get(); }
    int currentStepIndex = 0;

    // The player did what step `completedStepIndex` asks: the next step is the current one; a
    // late report of an earlier step changes nothing.
    void CompleteStep(int completedStepIndex) {
        if (completedStepIndex < currentStepIndex) return;
        currentStepIndex = completedStepIndex + 1;
    }

    void Awake() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_.get() == this) instance_.Reset();
    }

private:
    static inline engine::Ref<TutorialController> instance_;
};

}  // namespace hairsalon
