#pragma once
// TutorialController: leads a first-time player. So far only what the styling
// tools ask of it: whether one runs (an instance exists) and its current step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class TutorialController : public engine::Component {
public:
    static TutorialController* Instance() { return instance_.get(); }
    int currentStepIndex = 0;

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
