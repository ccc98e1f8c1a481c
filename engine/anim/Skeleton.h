#pragma once
// Skeleton: one posable instance of SkeletonData: the pose of every bone (relative
// to its parent), every slot's shown attachment and colour, and the composed skin.
// Posing touches only these flat arrays; nothing here allocates after SetSkins.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton {
public:
    struct Slot {
        int attachment = -1;  // index into data().attachmentNames, -1 shows nothing
        Color color{1, 1, 1, 1};
    };

    // A bone's placement in skeleton space: p' = (a x + b y + x0, c x + d y + y0).
    struct BoneWorld {
        float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
        Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
        // Direction of the bone's x axis, degrees counter-clockwise.
        float rotation() const;
        // Length of the x axis, and the y scale that keeps the area (negative when mirrored).
        float scaleX() const;
        float scaleY() const;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Composes the skins in order (later entries of the same slot and attachment name win).
    // Unknown names are skipped and give false. An empty list uses the base skin.
    bool SetSkins(std::span<const std::string> names);
    const std::vector<std::string>& skins() const { return skinNames_; }

    // --- the composed skin, changed in place (a costume's parts put on or taken off) ---
    struct SkinAttachment {
        int slot;
        int name;  // index into data().attachmentNames
    };
    // Every attachment of the composed skin, slot by slot.
    std::vector<SkinAttachment> SkinAttachments() const;
    // Takes the attachment off the slot's entry of the composed skin; false when there is none.
    bool RemoveSkinAttachment(int slot, int name);
    // Shows a copy of the slot's attachment of that name with `sprite` instead; false when there is none.
    bool ReplaceSkinAttachment(int slot, int name, std::shared_ptr<Sprite> sprite);

    // Every bone and slot back to the set-up pose (slots to what SetAttachment/SetSlotColor last set).
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Every bone's skeleton-space placement from the present pose (parents first).
    void UpdateWorldTransform();
    std::span<const BoneWorld> worlds() const { return worlds_; }
    // A skeleton-space point in the bone's local space (the bone's own origin at 0).
    Vec2 SkeletonToBone(int bone, Vec2 p) const;

    std::span<BonePose> bones() { return bones_; }
    std::span<const BonePose> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }
    std::span<const Slot> slots() const { return slots_; }

    // The attachment the slot shows through the composed skin, or null.
    const RegionAttachment* SlotAttachment(int slot) const;
    // Shows the named attachment on the slot from now on (empty hides it); false when no skin has it.
    bool SetAttachment(std::string_view slot, std::string_view attachmentName);
    // The slot's colour from now on.
    void SetSlotColor(int slot, Color c);

private:
    struct SkinEntry {
        int name;
        int attachment;
    };
    // A skin entry's attachment: the data's, or past its count one of own_.
    const RegionAttachment& AttachmentAt(int index) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::string> skinNames_;
    std::vector<std::vector<SkinEntry>> skinBySlot_;
    // Attachments made by ReplaceSkinAttachment; an entry's index past the data's counts into these.
    std::vector<RegionAttachment> own_;
    std::vector<BonePose> bones_;
    std::vector<BoneWorld> worlds_;
    std::vector<Slot> slots_;
    std::vector<Slot> slotBase_;
};

}  // namespace engine
