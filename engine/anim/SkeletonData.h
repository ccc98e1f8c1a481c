#pragma once
// SkeletonData: the shared, read-only description of a skeleton, loaded once
// (SkeletonJson) and used by every Skeleton made from it. Names live here for
// loading and look-ups by name; everything a frame touches is an index.
//
// Sections: bones, slots, attachments and skins, animations (timelines), events.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

class Sprite;

// A bone's pose relative to its parent: position in the parent's units, rotation in degrees
// (counter-clockwise), scale.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool operator==(const BonePose&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones; -1 for a root; always below this bone's own index
    BonePose setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    // The attachment shown in the set-up pose (index into attachmentNames), -1 for none.
    int attachment = -1;
    Color color{1, 1, 1, 1};
    // Place in the draw order, relative to the renderer's order in layer (defaults to the slot's index).
    int order = 0;
};

// A sprite region placed on its slot's bone.
struct RegionAttachment {
    std::shared_ptr<Sprite> sprite;
    // The sprite's placement in bone space.
    BonePose offset;
    // The sprite's mesh moved into bone space, computed at load.
    std::vector<Vec2> vertices;
    // Fills `vertices` from the sprite and the offset.
    void PlaceVertices();
};

// A named set of attachments per slot. Skins compose: a later skin's entry replaces an earlier
// one with the same slot and attachment name.
struct SkinData {
    std::string name;
    struct Entry {
        int slot = 0;
        int name = 0;        // index into attachmentNames
        int attachment = 0;  // index into SkeletonData::attachments
    };
    std::vector<Entry> entries;
};

// How a key moves on to the next one.
struct Curve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    // Bezier control points in normalised time and value, (0, 0) and (1, 1) implied.
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    // The eased fraction for a time fraction in [0, 1].
    float Apply(float t) const;
};

struct BoneTimeline {
    enum class Kind : uint8_t { Rotate, Translate, Scale };
    struct Key {
        float time = 0;
        float a = 0, b = 0;  // rotate: degrees in a; translate: x, y; scale: x, y
        Curve curve;
    };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<Key> keys;  // by rising time
};

struct SlotTimeline {
    enum class Kind : uint8_t { Attachment, Color };
    struct Key {
        float time = 0;
        int attachment = -1;  // attachment timelines: index into attachmentNames, -1 hides
        Color color;          // colour timelines
        Curve curve;
    };
    int slot = 0;
    Kind kind = Kind::Attachment;
    std::vector<Key> keys;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into SkeletonData::events
};

struct SkeletonClip {
    std::string name;
    float duration = 0;  // seconds; at least the last key's time
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by rising time
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;  // parents first
    std::vector<SlotData> slots;  // in draw order of definition
    std::vector<std::string> attachmentNames;
    std::vector<RegionAttachment> attachments;
    std::vector<SkinData> skins;        // the first is the base skin
    std::vector<SkeletonClip> animations;  // in stored order
    std::vector<EventData> events;

    // Indices by name, -1 when there is none.
    int FindBone(std::string_view n) const;
    int FindSlot(std::string_view n) const;
    int FindSkin(std::string_view n) const;
    int FindAnimation(std::string_view n) const;
    int FindEvent(std::string_view n) const;
    int FindAttachmentName(std::string_view n) const;
    const SkeletonClip* FindClip(std::string_view n) const;
};

}  // namespace engine
