#include "engine/anim/Animator.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
template <class M, class V>
V Read(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

AnimatorState& Animator::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    if (default_.empty()) default_ = name;
    states_.push_back(AnimatorState{std::move(name), std::move(clip)});
    return states_.back();
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetDefaultState(std::string name) { default_ = std::move(name); }

const AnimatorState* Animator::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Play(std::string_view stateName) {
    if (Find(stateName)) Enter(std::string(stateName));
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Find(current_);
    if (!s) return 0;
    if (!s->timeParameter.empty()) return GetFloat(s->timeParameter);
    float length = s->clip ? s->clip->length : 0;
    return length > 0 ? time_ / length : 1.0f;
}

void Animator::Enter(const std::string& name) {
    current_ = name;
    time_ = 0;
    Apply();
    if (onStateEntered) onStateEntered(name);
}

void Animator::Start() {
    if (current_.empty() && !default_.empty()) Enter(default_);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != current_) return false;
    if (t.from.empty() && t.to == current_) return false;  // any-state does not re-enter itself
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        switch (c.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!IsTriggerSet(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::BoolTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::BoolFalse:
                if (GetBool(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::FloatGreater:
                if (!(GetFloat(c.parameter) > c.threshold)) return false;
                break;
            case AnimatorCondition::Kind::FloatLess:
                if (!(GetFloat(c.parameter) < c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::LateUpdate() {
    if (current_.empty()) return;
    // Transitions from this state come before those from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions_) {
            if ((pass == 0) == t.from.empty() || !Holds(t)) continue;
            for (const auto& c : t.conditions)
                if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
            Enter(t.to);
            return;
        }
    }
    const AnimatorState* s = Find(current_);
    if (!s) return;
    time_ += Time::deltaTime() * s->speed;
    Apply();
}

void Animator::Apply() {
    const AnimatorState* s = Find(current_);
    if (!s || !s->clip) return;
    float t = s->timeParameter.empty() ? time_ : GetFloat(s->timeParameter) * s->clip->length;
    s->clip->Sample(node(), t);
}

void Animator::SetTrigger(std::string_view name) {
    triggers_[std::string(name)] = true;
    if (onTrigger) onTrigger(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) it->second = false;
}

bool Animator::IsTriggerSet(std::string_view name) const { return Read(triggers_, name, false); }

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
bool Animator::GetBool(std::string_view name) const { return Read(bools_, name, false); }
void Animator::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
float Animator::GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }
void Animator::SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
int Animator::GetInteger(std::string_view name) const { return Read(ints_, name, 0); }

}  // namespace engine
