#pragma once
// Animator: a state machine on a node. Each state plays a keyframed clip;
// transitions fire on triggers, bool and float parameters or the end of a
// clip. A trigger stays set until a transition consumes it or it is reset.
// States and transitions advance in LateUpdate, so a parameter set in this
// frame's Update takes effect in this frame.
// Names are resolved once: parameters to ids (ParameterId), states and the
// conditions of transitions to indices when the machine changes, clips to their
// nodes through a binding per state. The by-name calls stay for rare callers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse, FloatGreater, FloatLess };
    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Also wait until the current state's normalised time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null: the state only waits
    float speed = 1;
    // When set, the clip's normalised time is this float parameter (0..1)
    // instead of running on its own.
    std::string timeParameter{};
};

class Animator : public Component {
public:
    // --- the machine ---
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
    void AddTransition(AnimatorTransition transition);
    // The state entered when the animator starts (the first added by default).
    void SetDefaultState(std::string name);
    // Jumps to a state at once, from its start.
    void Play(std::string_view stateName);
    const std::string& currentStateName() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }
    // Time in the current state over its clip length (grows past 1 for a looping clip).
    float normalizedTime() const;

    // --- parameters by id (per-frame callers) ---
    // The id of a parameter, made when new; one name holds a trigger, a bool, a float and an int.
    int ParameterId(std::string_view name);
    // -1 when no parameter has that name.
    int FindParameter(std::string_view name) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    bool ConsumeTrigger(int id);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;

    // --- parameters by name ---
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Clears the trigger and reports whether it was set.
    bool ConsumeTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Every bool parameter: those set and those the transitions test.
    std::vector<std::string> BoolParameterNames() const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Called whenever a trigger is set, and whenever a state is entered.
    std::function<void(const std::string& trigger)> onTrigger;
    std::function<void(const std::string& state)> onStateEntered;

    void Start() override;
    void LateUpdate() override;

private:
    struct Parameter {
        std::string name;
        bool trigger = false;
        bool boolValue = false;
        float floatValue = 0;
        int intValue = 0;
    };
    static constexpr int kNoState = -1;   // "" in a transition: any state
    static constexpr int kNotAState = -2;  // a name no state has
    // A transition with its names resolved.
    struct Compiled {
        int from = kNoState;
        int to = kNotAState;
        std::vector<int> parameters;  // one per condition
    };

    int StateIndex(std::string_view name) const;
    const AnimatorState* Current() const;
    void Compile();
    bool Holds(size_t transition) const;
    void Enter(const std::string& name);
    void Apply();
    float TimeParameter(size_t state) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string default_;
    std::string current_;
    int currentIndex_ = kNotAState;
    float time_ = 0;  // seconds in the current state
    std::vector<Parameter> parameters_;
    // Resolved when the machine changed (a state or transition added).
    bool compiled_ = false;
    std::vector<Compiled> compiledTransitions_;
    std::vector<int> timeParameters_;  // per state; -1 when it runs on its own
    std::vector<ClipBinding> bindings_;  // per state
};

}  // namespace engine
