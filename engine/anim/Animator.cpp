#include "engine/anim/Animator.h"

namespace engine {
namespace {
template <class M, class V>
V Read(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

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
