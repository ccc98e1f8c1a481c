#pragma once
// AnimationState: plays skeleton animations on numbered tracks. Every frame
// Update advances the tracks (firing events and completions) and Apply poses a
// skeleton: track 0 first, each higher track over it for the values it keys.
// A completion fires at the end of every pass (each loop of a looping track,
// once for a non-looping one, which then holds its last frame). Nothing
// allocates per frame; listeners are added once.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton;

struct TrackEntry {
    int track = 0;
    int animation = -1;  // index into the data's animations; -1 when the track is empty
    bool loop = false;
    float time = 0;      // seconds since the animation was set
    // The animation's name, or empty.
    std::string_view name(const SkeletonData& d) const {
        return animation < 0 ? std::string_view{} : std::string_view(d.animations[static_cast<size_t>(animation)].name);
    }
};

class AnimationState {
public:
    using CompleteListener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const EventData&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data, int trackCount = 4);

    // Starts the animation from its beginning on the track; null (and nothing changes) for an unknown
    // name or track.
    const TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* SetAnimation(int track, int animation, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // The track's entry (animation -1 when empty), or null for a track out of range.
    const TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Listeners for every track; they may set animations (the track they ran for stops advancing this
    // frame).
    void AddCompleteListener(CompleteListener f) { complete_.push_back(std::move(f)); }
    void AddEventListener(EventListener f) { events_.push_back(std::move(f)); }

    // Seconds of animation time.
    void Update(float dt);
    // Poses the skeleton from its present values (call SetToSetupPose first for a clean pose).
    void Apply(Skeleton& skeleton) const;

    // Poses one clip at a time on the skeleton (the tracks use this).
    static void ApplyClip(const SkeletonClip& clip, float time, Skeleton& skeleton);

private:
    void Advance(int track, float dt);
    void FireEvents(int track, const SkeletonClip& clip, float from, float to, uint32_t serial);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry> tracks_;
    // Rises whenever a track is set, so a listener that replaces it is noticed.
    std::vector<uint32_t> serials_;
    std::vector<CompleteListener> complete_;
    std::vector<EventListener> events_;
};

}  // namespace engine
