/*
 * Holds the group gains and fades them towards a snapshot. TransitionTo records a start and an end
 * gain for each group the snapshot names, and Advance rewrites those gains from the elapsed time
 * until it empties the list, which is also what ends the fade. While a fade runs, a gain set by
 * hand on one of its groups lasts only until the next Advance.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer() {
    for (const char* g : {kMaster, "Music", "Effects", "Voice"}) groups_[g] = 1.0f;
}

void AudioMixer::SetGroupVolume(const std::string& group, float volume) {
    groups_[group] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::GroupVolume(std::string_view group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 1.0f : it->second;
}

float AudioMixer::OutputVolume(std::string_view group) const {
    const float master = GroupVolume(kMaster);
    // Master must not be multiplied by itself: at 0.5 it would come out as 0.25.
    if (group.empty() || group == kMaster || !HasGroup(group)) return master;
    return master * GroupVolume(group);
}

void AudioMixer::AddSnapshot(Snapshot snapshot) {
    for (auto& s : snapshots_) {
        if (s.name == snapshot.name) {
            s = std::move(snapshot);
            return;
        }
    }
    snapshots_.push_back(std::move(snapshot));
}

const AudioMixer::Snapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : snapshots_)
        if (s.name == name) return &s;
    return nullptr;
}

bool AudioMixer::TransitionTo(std::string_view name, float seconds) {
    const Snapshot* s = FindSnapshot(name);
    if (!s) return false;
    current_ = s->name;
    from_.clear();
    for (auto& [group, volume] : s->groupVolumes)
        from_.push_back({group, GroupVolume(group), std::clamp(volume, 0.0f, 1.0f)});
    elapsed_ = 0;
    duration_ = seconds;
    // An instant change is applied within this call rather than on the next frame.
    if (seconds <= 0) Advance(0);
    return true;
}

void AudioMixer::Advance(float dt) {
    if (from_.empty()) return;
    elapsed_ += dt;
    // Same forgiveness as timed waits: 30 frames of 1/60 s make half a second.
    const bool done = duration_ <= 0 || elapsed_ >= duration_ - 1e-6;
    const float f = done ? 1.0f : static_cast<float>(elapsed_ / duration_);
    // Going from 1 to 0.2, the halfway point gives 1 + (0.2 - 1) * 0.5 = 0.6.
    for (auto& t : from_) groups_[t.group] = t.from + (t.to - t.from) * f;
    if (done) from_.clear();
}

}  // namespace engine
