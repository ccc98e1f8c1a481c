/*
 * Runs a state machine that samples one clip at a time onto its node. States, transitions and
 * parameters refer to each other by name. Compile turns those names into indices, and adding a
 * state or transition marks the result stale until the next Compile. Start enters the default
 * state. After that each LateUpdate either takes one transition through Enter or advances time_
 * and samples the clip through Apply. Parameters live apart from the machine in a list that only
 * grows, which callers reach by id or by name.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// The returned reference lasts only until the next AddState, which may move the vector's elements.
// Fields set through it before the next Compile, such as timeParameter, are picked up there.
AnimatorState& Animator::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    // Copies the name before the next line moves it away.
    if (default_.empty()) default_ = name;
    states_.push_back(AnimatorState{std::move(name), std::move(clip)});
    compiled_ = false;
    return states_.back();
}

// Names are not looked up here, so a transition may mention states that are added later.
void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    compiled_ = false;
}

// Only Start reads the default, by name, so nothing has to be compiled again.
void Animator::SetDefaultState(std::string name) { default_ = std::move(name); }

// The first state wins when two share a name.
int Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return kNotAState;
}

const AnimatorState* Animator::Current() const {
    return currentIndex_ >= 0 ? &states_[static_cast<size_t>(currentIndex_)] : nullptr;
}

// Rebuilds each index from the names. bindings_ is resized rather than cleared: states are only
// ever appended, so existing bindings still belong to the same index.
void Animator::Compile() {
    compiled_ = true;
    compiledTransitions_.clear();
    for (const AnimatorTransition& t : transitions_) {
        Compiled c;
        // An empty name gives -1 (any state) and an unknown one -2, so a misspelt source is not
        // taken for any state.
        c.from = t.from.empty() ? kNoState : StateIndex(t.from);
        c.to = StateIndex(t.to);
        // ParameterId creates missing parameters, so conditions can be tested before anyone has
        // set a value.
        for (const AnimatorCondition& cond : t.conditions) c.parameters.push_back(ParameterId(cond.parameter));
        compiledTransitions_.push_back(std::move(c));
    }
    timeParameters_.clear();
    for (const AnimatorState& s : states_)
        timeParameters_.push_back(s.timeParameter.empty() ? -1 : ParameterId(s.timeParameter));
    bindings_.resize(states_.size());
    currentIndex_ = StateIndex(current_);
}

// An unknown name is ignored and the current state carries on. Naming the current state restarts
// it.
void Animator::Play(std::string_view stateName) {
    if (StateIndex(stateName) >= 0) Enter(std::string(stateName));
}

float Animator::TimeParameter(size_t state) const {
    // Before the machine is compiled (no frame yet), by name.
    if (!compiled_ || state >= timeParameters_.size()) return GetFloat(states_[state].timeParameter);
    return GetFloat(timeParameters_[state]);
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0;
    if (!s->timeParameter.empty()) return TimeParameter(static_cast<size_t>(currentIndex_));
    float length = s->clip ? s->clip->length : 0;
    // A clip of length 2 at 3 seconds gives 1.5. A state with no clip or an empty one counts as
    // finished (1), so an exit time of 1 does not hold it back.
    return length > 0 ? time_ / length : 1.0f;
}

// Poses the first frame before the callback runs, so a listener sees the new state in place and
// may call Play itself.
void Animator::Enter(const std::string& name) {
    if (!compiled_) Compile();
    current_ = name;
    currentIndex_ = StateIndex(name);
    time_ = 0;
    Apply();
    if (onStateEntered) onStateEntered(name);
}

void Animator::Start() {
    if (!compiled_) Compile();
    // A state chosen by Play before Start is kept.
    if (current_.empty() && !default_.empty()) Enter(default_);
}

// Only tests the transition and changes nothing. Triggers are cleared by LateUpdate once every
// condition holds, so a half-met transition does not use one up.
bool Animator::Holds(size_t index) const {
    const AnimatorTransition& t = transitions_[index];
    const Compiled& c = compiledTransitions_[index];
    if (c.from != kNoState && c.from != currentIndex_) return false;
    if (c.from == kNoState && t.to == current_) return false;  // any-state does not re-enter itself
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& cond = t.conditions[i];
        const int id = c.parameters[i];
        switch (cond.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!IsTriggerSet(id)) return false;
                break;
            case AnimatorCondition::Kind::BoolTrue:
                if (!GetBool(id)) return false;
                break;
            case AnimatorCondition::Kind::BoolFalse:
                if (GetBool(id)) return false;
                break;
            case AnimatorCondition::Kind::FloatGreater:
                // Both float tests are strict: a value equal to the threshold passes neither
                // FloatGreater nor FloatLess.
                if (!(GetFloat(id) > cond.threshold)) return false;
                break;
            case AnimatorCondition::Kind::FloatLess:
                if (!(GetFloat(id) < cond.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::LateUpdate() {
    if (current_.empty()) return;
    if (!compiled_) Compile();
    // Transitions from this state come before those from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < transitions_.size(); ++i) {
            const AnimatorTransition& t = transitions_[i];
            // Pass 0 skips transitions with an empty source and pass 1 skips the others. Within a
            // pass the one added first wins.
            if ((pass == 0) == t.from.empty() || !Holds(i)) continue;
            for (size_t k = 0; k < t.conditions.size(); ++k)
                if (t.conditions[k].kind == AnimatorCondition::Kind::Trigger)
                    ResetTrigger(compiledTransitions_[i].parameters[k]);
            // Triggers are reset before this, so one set again by onStateEntered survives for a
            // later frame. At most one transition is taken per frame, and the new state's time
            // starts to advance on the next.
            Enter(t.to);
            return;
        }
    }
    const AnimatorState* s = Current();
    if (!s) return;
    time_ += Time::deltaTime() * s->speed;
    Apply();
}

void Animator::Apply() {
    const AnimatorState* s = Current();
    if (!s || !s->clip) return;
    const auto index = static_cast<size_t>(currentIndex_);
    // A driven state turns its 0..1 parameter into seconds: 0.25 on a clip of length 2 samples at
    // 0.5.
    float t = s->timeParameter.empty() ? time_ : TimeParameter(index) * s->clip->length;
    s->clip->Sample(node(), t, bindings_[index]);
}

// ---- parameters ----

int Animator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// An id is an index into parameters_, from which nothing is removed, so callers may keep it for
// the animator's life.
int Animator::ParameterId(std::string_view name) {
    const int found = FindParameter(name);
    if (found >= 0) return found;
    parameters_.push_back(Parameter{std::string(name)});
    return static_cast<int>(parameters_.size() - 1);
}

namespace {
template <class P>
P* At(std::vector<P>& list, int id) {
    // A negative or too large id gives null. The accessors below then ignore writes and read false
    // or zero, which is how the -1 from FindParameter is handled.
    return id >= 0 && static_cast<size_t>(id) < list.size() ? &list[static_cast<size_t>(id)] : nullptr;
}
template <class P>
const P* At(const std::vector<P>& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? &list[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

void Animator::SetTrigger(int id) {
    Parameter* p = At(parameters_, id);
    if (!p) return;
    p->trigger = true;
    // Runs on every call, even when the trigger was already set, and after the flag is up, so the
    // listener can consume it.
    if (onTrigger) onTrigger(p->name);
}

void Animator::ResetTrigger(int id) {
    if (Parameter* p = At(parameters_, id)) p->trigger = false;
}

bool Animator::IsTriggerSet(int id) const {
    const Parameter* p = At(parameters_, id);
    return p && p->trigger;
}

// Of several callers only the first gets true for one setting, and transitions waiting on the
// trigger no longer see it.
bool Animator::ConsumeTrigger(int id) {
    Parameter* p = At(parameters_, id);
    if (!p || !p->trigger) return false;
    p->trigger = false;
    return true;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = At(parameters_, id)) p->boolValue = value;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = At(parameters_, id);
    return p && p->boolValue;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = At(parameters_, id)) p->floatValue = value;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = At(parameters_, id);
    return p ? p->floatValue : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = At(parameters_, id)) p->intValue = value;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = At(parameters_, id);
    return p ? p->intValue : 0;
}

// By name, the setters create a missing parameter, while reads, resets and consumes only look it
// up, so asking about an unknown name adds nothing.
void Animator::SetTrigger(std::string_view name) { SetTrigger(ParameterId(name)); }
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(FindParameter(name)); }
bool Animator::IsTriggerSet(std::string_view name) const { return IsTriggerSet(FindParameter(name)); }
bool Animator::ConsumeTrigger(std::string_view name) { return ConsumeTrigger(FindParameter(name)); }
void Animator::SetBool(std::string_view name, bool value) { SetBool(ParameterId(name), value); }
bool Animator::GetBool(std::string_view name) const { return GetBool(FindParameter(name)); }
void Animator::SetFloat(std::string_view name, float value) { SetFloat(ParameterId(name), value); }
float Animator::GetFloat(std::string_view name) const { return GetFloat(FindParameter(name)); }
void Animator::SetInteger(std::string_view name, int value) { SetInteger(ParameterId(name), value); }
int Animator::GetInteger(std::string_view name) const { return GetInteger(FindParameter(name)); }

// Parameters do not record which kind they are used as, so a bool that is false and tested by no
// transition is left out. Names that are set come first, and the search keeps tested ones from
// appearing twice.
std::vector<std::string> Animator::BoolParameterNames() const {
    std::vector<std::string> names;
    for (const Parameter& p : parameters_)
        if (p.boolValue) names.push_back(p.name);
    for (const AnimatorTransition& t : transitions_)
        for (const AnimatorCondition& c : t.conditions)
            if ((c.kind == AnimatorCondition::Kind::BoolTrue || c.kind == AnimatorCondition::Kind::BoolFalse) &&
                std::find(names.begin(), names.end(), c.parameter) == names.end())
                names.push_back(c.parameter);
    return names;
}

}  // namespace engine
