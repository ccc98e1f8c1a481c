/*
 * Plays skeleton animations on numbered tracks and blends from one to the next. SetAnimation
 * starts an animation and, if the track has a mix duration, keeps the outgoing one as a layer to
 * fade from. Update moves the clocks and calls the listeners; Apply writes the pose and moves no
 * clock. Tracks are applied in index order, so a higher one overwrites what a lower one also keys.
 * A listener may change tracks during Update: each change raises the track's serial, which tells
 * the running loops to stop.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

// The index of the last key at or before `t` (0 when `t` is before the first).
template <class Keys>
size_t KeyBefore(const Keys& keys, float t) {
    // Binary search over keys in time order. With times 0, 1, 2 and t = 1.5, mid 1 raises lo to 1,
    // mid 2 lowers hi to 2, and 1 is returned. Callers index the result, so the keys must not be
    // empty.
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

// Degrees, the short way round.
float LerpAngle(float a, float b, float f) {
    // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360 and not 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * f;
}

}  // namespace

// There is at least one track whatever count is asked for. mixes_ and serials_ are sized from
// tracks_, so tracks_ has to be declared before them.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, int trackCount)
    : data_(std::move(data)),
      tracks_(static_cast<size_t>(std::max(1, trackCount))),
      mixes_(tracks_.size()),
      serials_(tracks_.size(), 0) {
    for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].track = static_cast<int>(i);
}

const TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, data_->FindAnimation(name), loop);
}

// A bad index returns null and changes nothing. The pointer returned is the track's own entry,
// which the next SetAnimation on that track overwrites.
const TrackEntry* AnimationState::SetAnimation(int track, int animation, bool loop) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    if (animation < 0 || static_cast<size_t>(animation) >= data_->animations.size()) return nullptr;
    TrackEntry& e = tracks_[static_cast<size_t>(track)];
    Mix& m = mixes_[static_cast<size_t>(track)];
    if (m.duration > 0 && e.animation >= 0) {
        // The animation shown so far goes one layer down; a full blend loses its oldest.
        for (int i = std::min(m.olderCount, MAX_MIX_LAYERS - 2); i > 0; --i)
            m.older[static_cast<size_t>(i)] = m.older[static_cast<size_t>(i - 1)];
        const float d = data_->animations[static_cast<size_t>(e.animation)].duration;
        // A loop that has just finished a pass is frozen at d without looping; PoseTime would
        // otherwise wrap it, and the fade would start from the first frame instead of the last.
        // The entry's fade progress moves down with it, so an interrupted fade carries on.
        m.older[0] = m.passEnded && e.loop && d > 0
                         ? Layer{e.animation, false, d, m.entryMixTime, m.entryMixDuration}
                         : Layer{e.animation, e.loop, e.time, m.entryMixTime, m.entryMixDuration};
        m.olderCount = std::min(m.olderCount + 1, MAX_MIX_LAYERS - 1);
        m.entryMixDuration = m.duration;
    } else {
        m.olderCount = 0;
        m.entryMixDuration = 0;
    }
    m.entryMixTime = 0;
    m.passEnded = false;
    e.animation = animation;
    e.loop = loop;
    e.time = 0;
    ++serials_[static_cast<size_t>(track)];
    return &e;
}

// Stops at once with no fade out. The mix duration is kept, but the next SetAnimation has nothing
// to fade from and starts in full.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(track)].animation = -1;
    tracks_[static_cast<size_t>(track)].time = 0;
    Mix& m = mixes_[static_cast<size_t>(track)];
    m.olderCount = 0;
    m.entryMixTime = m.entryMixDuration = 0;
    ++serials_[static_cast<size_t>(track)];
}

// Read by the next SetAnimation; a blend in progress keeps the duration it started with.
void AnimationState::SetMixDuration(int track, float seconds) {
    if (track < 0 || static_cast<size_t>(track) >= mixes_.size()) return;
    mixes_[static_cast<size_t>(track)].duration = seconds > 0 ? seconds : 0;
}

void AnimationState::SetMixDuration(float seconds) {
    for (int i = 0; i < trackCount(); ++i) SetMixDuration(i, seconds);
}

float AnimationState::mixDuration(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= mixes_.size()) return 0;
    return mixes_[static_cast<size_t>(track)].duration;
}

bool AnimationState::IsMixing(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= mixes_.size()) return false;
    return mixes_[static_cast<size_t>(track)].olderCount > 0;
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
    for (int i = 0; i < trackCount(); ++i) {
        // The mix goes first so that an animation started by a listener in Advance begins its fade
        // at 0, not one step in.
        AdvanceMix(i, dt);
        Advance(i, dt);
    }
}

// At exactly d a looping time wraps to 0, while a non-looping one holds the last pose.
float AnimationState::PoseTime(int animation, bool loop, float time) const {
    const float d = data_->animations[static_cast<size_t>(animation)].duration;
    if (d <= 0) return time;
    return loop ? std::fmod(time, d) : std::min(time, d);
}

// Outgoing layers keep playing while they fade but call no listeners, as Advance only looks at the
// entry.
void AnimationState::AdvanceMix(int track, float dt) {
    Mix& m = mixes_[static_cast<size_t>(track)];
    if (m.olderCount == 0) return;
    m.entryMixTime += dt;
    for (int i = 0; i < m.olderCount; ++i) {
        Layer& l = m.older[static_cast<size_t>(i)];
        l.mixTime += dt;
        l.time = PoseTime(l.animation, l.loop, l.time + dt);
    }
    // Whatever lies under a layer that has fully faded in is no longer seen.
    if (m.EntryAlpha() >= 1) {
        m.olderCount = 0;
        return;
    }
    for (int i = 0; i < m.olderCount; ++i)
        if (m.older[static_cast<size_t>(i)].Alpha() >= 1) {
            // older[0] is the newest, so the first full layer hides those after it and becomes the
            // bottom: with three layers and older[1] full, the count drops to 2.
            m.olderCount = i + 1;
            break;
        }
}

// Needs clip.events in time order, as it stops at the first one at or after `to`.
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
    mixes_[static_cast<size_t>(track)].passEnded = false;
    auto complete = [&] {
        // Set before the listeners run, so a SetAnimation made by one of them already sees it. It
        // stays set until the track's next update.
        mixes_[static_cast<size_t>(track)].passEnded = true;
        for (const CompleteListener& f : complete_) {
            f(e);
            if (serials_[static_cast<size_t>(track)] != serial) return false;
        }
        return true;
    };
    // A non-looping pose completes only on its first update, which starts from time 0; a looping
    // one completes again each time.
    if (d <= 0) {
        // A pose without length completes on every update.
        if (!e.loop && before > 0) return;
        complete();
        return;
    }
    if (!e.loop) {
        FireEvents(track, clip, before, std::min(e.time, d) + (e.time >= d ? 1e-6f : 0.0f), serial);
        if (serials_[static_cast<size_t>(track)] != serial) return;
        // The time keeps counting past d, so this holds only in the update that crosses the end.
        if (before < d && e.time >= d) complete();
        return;
    }
    // Looping: walk each pass boundary crossed by this update.
    float pass = std::floor(before / d);
    // With d = 1, a step of 1.5 from 0.8 reaches 2.3: events from 0.8 to the end, a completion, a
    // whole pass, a second completion, then events from 0 to 0.3.
    float from = before - pass * d;
    const float endPass = std::floor(e.time / d);
    while (pass < endPass) {
        FireEvents(track, clip, from, d + 1e-6f, serial);
        // Once a listener has replaced the entry, e.time belongs to the new animation and must not
        // be wrapped below.
        if (serials_[static_cast<size_t>(track)] != serial || !complete()) return;
        pass += 1;
        from = 0;
    }
    e.time -= endPass * d;
    FireEvents(track, clip, from, e.time, serial);
}

// Bones and slots that no clip keys keep the pose the skeleton came in with.
void AnimationState::Apply(Skeleton& skeleton) const {
    for (const TrackEntry& e : tracks_) {
        if (e.animation < 0) continue;
        if (mixes_[static_cast<size_t>(e.track)].olderCount > 0) {
            ApplyMixed(e.track, skeleton);
            continue;
        }
        ApplyClip(data_->animations[static_cast<size_t>(e.animation)], PoseTime(e.animation, e.loop, e.time), skeleton);
    }
}

void AnimationState::ApplyMixed(int track, Skeleton& skeleton) const {
    const Mix& m = mixes_[static_cast<size_t>(track)];
    const TrackEntry& e = tracks_[static_cast<size_t>(track)];
    auto bones = skeleton.bones();
    auto slots = skeleton.slots();
    // The pose under this track, which every layer is applied onto.
    baseBones_.assign(bones.begin(), bones.end());
    baseSlots_.assign(slots.begin(), slots.end());
    auto applyLayer = [&](int animation, bool loop, float time) {
        ApplyClip(data_->animations[static_cast<size_t>(animation)], PoseTime(animation, loop, time), skeleton);
    };
    // The oldest layer in full, then each newer one faded in over the blend so far.
    const Layer& oldest = m.older[static_cast<size_t>(m.olderCount - 1)];
    applyLayer(oldest.animation, oldest.loop, oldest.time);
    // Runs from the second oldest layer to the newest, then -1 stands for the entry itself. With
    // one older layer only the entry is blended.
    for (int i = m.olderCount - 2; i >= -1; --i) {
        const bool entry = i < 0;
        const Layer* l = entry ? nullptr : &m.older[static_cast<size_t>(i)];
        const float alpha = entry ? m.EntryAlpha() : l->Alpha();
        // The blend so far is saved and the skeleton put back to the base before the next layer is
        // applied. A bone that only the outgoing clip moves then fades back to the base instead of
        // staying where that clip left it.
        blendBones_.assign(bones.begin(), bones.end());
        blendSlots_.assign(slots.begin(), slots.end());
        std::copy(baseBones_.begin(), baseBones_.end(), bones.begin());
        std::copy(baseSlots_.begin(), baseSlots_.end(), slots.begin());
        if (entry)
            applyLayer(e.animation, e.loop, e.time);
        else
            applyLayer(l->animation, l->loop, l->time);
        for (size_t b = 0; b < bones.size(); ++b) {
            const BonePose& from = blendBones_[b];
            BonePose& to = bones[b];
            to.x = Lerp(from.x, to.x, alpha);
            to.y = Lerp(from.y, to.y, alpha);
            to.rotation = LerpAngle(from.rotation, to.rotation, alpha);
            to.scaleX = Lerp(from.scaleX, to.scaleX, alpha);
            to.scaleY = Lerp(from.scaleY, to.scaleY, alpha);
        }
        // Attachments cannot blend: they change half way through the mix.
        for (size_t s = 0; s < slots.size(); ++s) {
            slots[s].color = Color::Lerp(blendSlots_[s].color, slots[s].color, alpha);
            if (alpha < 0.5f) slots[s].attachment = blendSlots_[s].attachment;
        }
    }
}

// Bone keys are relative to the setup pose, not to the current one: a setup rotation of 30 with a
// key of 20 gives 50, and a scale key of 1 keeps the setup size. This is why a later track
// replaces a bone's value and does not add to it.
void AnimationState::ApplyClip(const SkeletonClip& clip, float t, Skeleton& skeleton) {
    auto bones = skeleton.bones();
    const auto& setup = skeleton.data().bones;
    for (const BoneTimeline& tl : clip.bones) {
        const size_t i = KeyBefore(tl.keys, t);
        const float f = Between(tl.keys, i, t);
        const auto& k0 = tl.keys[i];
        // At the last key this is the same key again and f is 0, so its value is held. Before the
        // first key the first value is held, unlike slots below.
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
        // An attachment does not blend between keys: it holds until the next key's time.
        if (tl.kind == SlotTimeline::Kind::Attachment) {
            s.attachment = tl.keys[i].attachment;
        } else {
            const float f = Between(tl.keys, i, t);
            s.color = Color::Lerp(tl.keys[i].color, tl.keys[std::min(i + 1, tl.keys.size() - 1)].color, f);
        }
    }
}

}  // namespace engine
