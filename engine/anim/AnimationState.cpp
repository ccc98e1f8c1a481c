#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

// The index of the last key at or before `t` (0 when `t` is before the first).
template <class Keys>
size_t KeyBefore(const Keys& keys, float t) {
    size_t lo = 0, hi = keys.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        (keys[mid].time <= t ? lo : hi) = mid;
    }
    return lo;
}

// The fraction from key i to key i + 1 at `t`, through key i's curve; 0 past the last key.
template <class Keys>
float Between(const Keys& keys, size_t i, float t) {
    if (i + 1 >= keys.size() || t <= keys[i].time) return 0;
    const float span = keys[i + 1].time - keys[i].time;
    if (span <= 0) return 1;
    return keys[i].curve.Apply((t - keys[i].time) / span);
}

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, int trackCount)
    : data_(std::move(data)), tracks_(static_cast<size_t>(std::max(1, trackCount))), serials_(tracks_.size(), 0) {
    for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].track = static_cast<int>(i);
}

const TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, data_->FindAnimation(name), loop);
}

const TrackEntry* AnimationState::SetAnimation(int track, int animation, bool loop) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    if (animation < 0 || static_cast<size_t>(animation) >= data_->animations.size()) return nullptr;
    TrackEntry& e = tracks_[static_cast<size_t>(track)];
    e.animation = animation;
    e.loop = loop;
    e.time = 0;
    ++serials_[static_cast<size_t>(track)];
    return &e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(track)].animation = -1;
    tracks_[static_cast<size_t>(track)].time = 0;
    ++serials_[static_cast<size_t>(track)];
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return &tracks_[static_cast<size_t>(track)];
}

void AnimationState::Update(float dt) {
    if (!(dt > 0)) return;
    for (int i = 0; i < trackCount(); ++i) Advance(i, dt);
}

void AnimationState::FireEvents(int track, const SkeletonClip& clip, float from, float to, uint32_t serial) {
    // Events in [from, to) of one pass.
    for (const EventKey& k : clip.events) {
        if (k.time < from) continue;
        if (k.time >= to) break;
        for (const EventListener& f : events_) {
            f(tracks_[static_cast<size_t>(track)], data_->events[static_cast<size_t>(k.event)]);
            if (serials_[static_cast<size_t>(track)] != serial) return;
        }
    }
}

void AnimationState::Advance(int track, float dt) {
    TrackEntry& e = tracks_[static_cast<size_t>(track)];
    if (e.animation < 0) return;
    const SkeletonClip& clip = data_->animations[static_cast<size_t>(e.animation)];
    const uint32_t serial = serials_[static_cast<size_t>(track)];
    const float before = e.time;
    e.time += dt;
    const float d = clip.duration;
    auto complete = [&] {
        for (const CompleteListener& f : complete_) {
            f(e);
            if (serials_[static_cast<size_t>(track)] != serial) return false;
        }
        return true;
    };
    if (d <= 0) {
        // A pose without length completes on every update.
        if (!e.loop && before > 0) return;
        complete();
        return;
    }
    if (!e.loop) {
        FireEvents(track, clip, before, std::min(e.time, d) + (e.time >= d ? 1e-6f : 0.0f), serial);
        if (serials_[static_cast<size_t>(track)] != serial) return;
        if (before < d && e.time >= d) complete();
        return;
    }
    // Looping: walk each pass boundary crossed by this update.
    float pass = std::floor(before / d);
    float from = before - pass * d;
    const float endPass = std::floor(e.time / d);
    while (pass < endPass) {
        FireEvents(track, clip, from, d + 1e-6f, serial);
        if (serials_[static_cast<size_t>(track)] != serial || !complete()) return;
        pass += 1;
        from = 0;
    }
    FireEvents(track, clip, from, e.time - endPass * d, serial);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const TrackEntry& e : tracks_) {
        if (e.animation < 0) continue;
        const SkeletonClip& clip = data_->animations[static_cast<size_t>(e.animation)];
        float t = e.time;
        if (clip.duration > 0) t = e.loop ? std::fmod(t, clip.duration) : std::min(t, clip.duration);
        ApplyClip(clip, t, skeleton);
    }
}

void AnimationState::ApplyClip(const SkeletonClip& clip, float t, Skeleton& skeleton) {
    auto bones = skeleton.bones();
    const auto& setup = skeleton.data().bones;
    for (const BoneTimeline& tl : clip.bones) {
        const size_t i = KeyBefore(tl.keys, t);
        const float f = Between(tl.keys, i, t);
        const auto& k0 = tl.keys[i];
        const auto& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
        const float a = Lerp(k0.a, k1.a, f), b = Lerp(k0.b, k1.b, f);
        BonePose& p = bones[static_cast<size_t>(tl.bone)];
        const BonePose& s = setup[static_cast<size_t>(tl.bone)].setup;
        switch (tl.kind) {
            case BoneTimeline::Kind::Rotate: p.rotation = s.rotation + a; break;
            case BoneTimeline::Kind::Translate:
                p.x = s.x + a;
                p.y = s.y + b;
                break;
            case BoneTimeline::Kind::Scale:
                p.scaleX = s.scaleX * a;
                p.scaleY = s.scaleY * b;
                break;
        }
    }
    auto slots = skeleton.slots();
    for (const SlotTimeline& tl : clip.slots) {
        if (t < tl.keys.front().time) continue;  // before its first key the slot keeps its pose
        const size_t i = KeyBefore(tl.keys, t);
        Skeleton::Slot& s = slots[static_cast<size_t>(tl.slot)];
        if (tl.kind == SlotTimeline::Kind::Attachment) {
            s.attachment = tl.keys[i].attachment;
        } else {
            const float f = Between(tl.keys, i, t);
            s.color = Color::Lerp(tl.keys[i].color, tl.keys[std::min(i + 1, tl.keys.size() - 1)].color, f);
        }
    }
}

}  // namespace engine
