#pragma once
// AnimationState: plays skeleton animations on numbered tracks. Every frame
// Update advances the tracks (firing events and completions) and Apply poses a
// skeleton: track 0 first, each higher track over it for the values it keys.
// A completion fires at the end of every pass (each loop of a looping track,
// once for a non-looping one, which then holds its last frame). Nothing
// allocates per frame after the first Apply; listeners are added once.
//
// Mixing: a track with a mix duration fades a newly set animation in over the
// one it replaces (which plays on, silent: no events, no completions), so a
// character never snaps from one pose to the next. A change during a mix fades
// over the blend in progress; only the newest animation is the track's entry.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
    int track = 0;
    int animation = -1;  // index into the data's animations; -1 when the track is empty
    bool loop = false;
    // Seconds into the animation: since it was set, and for a looping one since its
    // present pass began (it stays within one pass, so float precision never runs out).
    float time = 0;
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
    // Empties the track at once (no mix).
    void ClearTrack(int track);
    void ClearTracks();
    // The track's entry (animation -1 when empty), or null for a track out of range.
    const TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Seconds over which an animation set on the track fades in over the one before; 0 (the
    // default) switches at once. Negative values count as 0.
    void SetMixDuration(int track, float seconds);
    // The same for every track.
    void SetMixDuration(float seconds);
    float mixDuration(int track) const;
    // True while the track is fading its animation in over an earlier one.
    bool IsMixing(int track) const;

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

    // The most animations one track blends at a time (the newest and those it fades in over).
    static constexpr int MAX_MIX_LAYERS = 3;

private:
    // One animation of a track's blend: layer 0 is the track's entry, higher layers the older
    // animations it fades in over.
    struct Layer {
        int animation = -1;
        bool loop = false;
        float time = 0;
        float mixTime = 0;      // seconds since it was set
        float mixDuration = 0;  // over which it fades in over the layers below; 0: at once
        float Alpha() const { return mixDuration > 0 ? std::min(1.0f, mixTime / mixDuration) : 1.0f; }
    };
    struct Mix {
        float duration = 0;
        std::array<Layer, MAX_MIX_LAYERS - 1> older{};  // older[0] is just below the entry
        int olderCount = 0;
        float entryMixTime = 0;
        float entryMixDuration = 0;
        // The entry's pass ended in the last update: a looping entry replaced now fades out
        // from the end of that pass, not from the start of the next.
        bool passEnded = false;
        float EntryAlpha() const { return entryMixDuration > 0 ? std::min(1.0f, entryMixTime / entryMixDuration) : 1.0f; }
    };

    void Advance(int track, float dt);
    void AdvanceMix(int track, float dt);
    void FireEvents(int track, const SkeletonClip& clip, float from, float to, uint32_t serial);
    // A clip's time as posed: within one pass, or held at the end.
    float PoseTime(int animation, bool loop, float time) const;
    void ApplyMixed(int track, Skeleton& skeleton) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry> tracks_;
    std::vector<Mix> mixes_;
    // Scratch poses for blending, sized on the first mixed Apply.
    mutable std::vector<BonePose> baseBones_, blendBones_;
    mutable std::vector<Skeleton::Slot> baseSlots_, blendSlots_;
    // Rises whenever a track is set, so a listener that replaces it is noticed.
    std::vector<uint32_t> serials_;
    std::vector<CompleteListener> complete_;
    std::vector<EventListener> events_;
};

}  // namespace engine
