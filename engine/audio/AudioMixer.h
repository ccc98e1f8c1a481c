#pragma once
// AudioMixer: named output groups, each a linear gain 0..1, and named
// snapshots (volume presets for some or all groups) to move between over
// frame time. Every group other than "Master" also passes through "Master".
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr const char* kMaster = "Master";

    struct Snapshot {
        std::string name;
        // Group name -> gain 0..1. Groups a snapshot does not name keep their gain.
        std::map<std::string, float, std::less<>> groupVolumes;
    };

    // Starts with the groups "Master", "Music", "Effects" and "Voice" at 1.
    AudioMixer();

    // Adds the group when it is new. Gain clamped to [0, 1].
    void SetGroupVolume(const std::string& group, float volume);
    // The group's own gain; 1 for a group the mixer does not have.
    float GroupVolume(std::string_view group) const;
    // What a source routed to `group` is multiplied by: the group's gain times
    // Master's. An empty or unknown group goes to Master alone.
    float OutputVolume(std::string_view group) const;
    bool HasGroup(std::string_view group) const { return groups_.find(group) != groups_.end(); }

    // Adds or replaces the snapshot of that name.
    void AddSnapshot(Snapshot snapshot);
    const Snapshot* FindSnapshot(std::string_view name) const;
    // Moves every group the snapshot names to its gain, linearly over `seconds`
    // of frame time (at once for 0 or less). False, and nothing changes, for an
    // unknown name. A new transition replaces one under way, starting from the
    // gains as they are.
    bool TransitionTo(std::string_view name, float seconds);
    // The snapshot most recently transitioned to; empty before the first.
    const std::string& currentSnapshot() const { return current_; }
    bool transitioning() const { return !from_.empty(); }

    // Advances a transition by `dt` seconds. Audio::Update calls this for the
    // output mixer.
    void Advance(float dt);

private:
    struct Target {
        std::string group;
        float from;
        float to;
    };
    std::map<std::string, float, std::less<>> groups_;
    std::vector<Snapshot> snapshots_;
    std::string current_;
    std::vector<Target> from_;
    double elapsed_ = 0;
    double duration_ = 0;
};

}  // namespace engine
