/*
 * Holds one instance's pose over shared, constant skeleton data. Bones have local poses, which
 * UpdateWorldTransform turns into matrices in skeleton space; it must run again after poses
 * change. Slots hold an attachment name rather than an attachment, and the skins in use decide
 * what that name shows. slotBase_ keeps the look the slots return to, so changes made through
 * SetAttachment and SetSlotColor outlast a reset to the setup pose.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    worlds_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    slotBase_.resize(data_->slots.size());
    // Filled before SetToSetupPose, which copies it into slots_.
    for (size_t i = 0; i < slotBase_.size(); ++i) slotBase_[i] = {data_->slots[i].attachment, data_->slots[i].color};
    SetSkins({});
    SetToSetupPose();
    UpdateWorldTransform();
}

// Skins are layered in the order given: a later one replaces an entry with the same slot and name.
// Unknown names are skipped and make the result false, but the others still apply.
bool Skeleton::SetSkins(std::span<const std::string> names) {
    skinBySlot_.assign(data_->slots.size(), {});
    skinNames_.clear();
    // Cleared together with skinBySlot_, whose entries may index into it. Replaced sprites are
    // therefore lost when skins are set.
    own_.clear();
    bool ok = true;
    auto add = [&](int skin) {
        for (const SkinData::Entry& e : data_->skins[static_cast<size_t>(skin)].entries) {
            auto& list = skinBySlot_[static_cast<size_t>(e.slot)];
            auto it = std::find_if(list.begin(), list.end(), [&](const SkinEntry& s) { return s.name == e.name; });
            if (it != list.end()) it->attachment = e.attachment;
            else list.push_back({e.name, e.attachment});
        }
    };
    for (const std::string& n : names) {
        const int skin = data_->FindSkin(n);
        if (skin < 0) {
            ok = false;
            continue;
        }
        skinNames_.push_back(n);
        add(skin);
    }
    // With no usable name the first skin in the data is worn.
    if (skinNames_.empty() && !data_->skins.empty()) {
        skinNames_.push_back(data_->skins.front().name);
        add(0);
    }
    return ok;
}

float Skeleton::BoneWorld::rotation() const { return std::atan2(c, a) * 57.29577951f; }
float Skeleton::BoneWorld::scaleX() const { return std::sqrt(a * a + c * c); }
float Skeleton::BoneWorld::scaleY() const {
    const float sx = scaleX();
    // The determinant over the x scale keeps the sign of a flip: a = 2, d = -3 with b and c zero
    // gives -6 / 2 = -3.
    return sx > 0 ? (a * d - b * c) / sx : std::sqrt(b * b + d * d);
}

// One forward pass suffices only because a parent stands before its children in the data;
// otherwise a child would read its parent's old matrix.
void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = bones_[i];
        const float r = p.rotation * 0.01745329252f;
        const float cs = std::cos(r), sn = std::sin(r);
        // (a, c) is the bone's x axis and (b, d) its y axis. A rotation of 90 with scale 2, 1
        // gives about a = 0, c = 2, b = -1, d = 0.
        const BoneWorld local{cs * p.scaleX, -sn * p.scaleY, sn * p.scaleX, cs * p.scaleY, p.x, p.y};
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            worlds_[i] = local;
            continue;
        }
        const BoneWorld& w = worlds_[static_cast<size_t>(parent)];
        worlds_[i] = {w.a * local.a + w.b * local.c, w.a * local.b + w.b * local.d,
                      w.c * local.a + w.d * local.c, w.c * local.b + w.d * local.d,
                      w.a * local.x + w.b * local.y + w.x, w.c * local.x + w.d * local.y + w.y};
    }
}

// Applies the inverse of the bone's world matrix. An unknown bone returns the point unchanged, and
// a bone flattened to zero scale, which has no inverse, gives the origin.
Vec2 Skeleton::SkeletonToBone(int bone, Vec2 p) const {
    if (bone < 0 || static_cast<size_t>(bone) >= worlds_.size()) return p;
    const BoneWorld& w = worlds_[static_cast<size_t>(bone)];
    const float det = w.a * w.d - w.b * w.c;
    if (det == 0) return {};
    const float x = p.x - w.x, y = p.y - w.y;
    return {(w.d * x - w.b * y) / det, (-w.c * x + w.a * y) / det};
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i] = data_->bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose() { std::copy(slotBase_.begin(), slotBase_.end(), slots_.begin()); }

// Null when the slot is empty or when no worn skin has an entry for its name.
const RegionAttachment* Skeleton::SlotAttachment(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    const int name = slots_[static_cast<size_t>(slot)].attachment;
    if (name < 0) return nullptr;
    for (const SkinEntry& e : skinBySlot_[static_cast<size_t>(slot)])
        if (e.name == name) return &AttachmentAt(e.attachment);
    return nullptr;
}

// Indices run through the shared attachments first and then own_: with 10 shared ones, index 12 is
// own_[2].
const RegionAttachment& Skeleton::AttachmentAt(int index) const {
    const size_t i = static_cast<size_t>(index);
    return i < data_->attachments.size() ? data_->attachments[i] : own_[i - data_->attachments.size()];
}

std::vector<Skeleton::SkinAttachment> Skeleton::SkinAttachments() const {
    std::vector<SkinAttachment> out;
    for (size_t slot = 0; slot < skinBySlot_.size(); ++slot)
        for (const SkinEntry& e : skinBySlot_[slot]) out.push_back({static_cast<int>(slot), e.name});
    return out;
}

bool Skeleton::RemoveSkinAttachment(int slot, int name) {
    if (slot < 0 || static_cast<size_t>(slot) >= skinBySlot_.size()) return false;
    auto& list = skinBySlot_[static_cast<size_t>(slot)];
    auto it = std::find_if(list.begin(), list.end(), [&](const SkinEntry& e) { return e.name == name; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Works on a copy, because the data is shared with other users and constant. The entry keeps its
// name, so animations that key it show the new sprite.
bool Skeleton::ReplaceSkinAttachment(int slot, int name, std::shared_ptr<Sprite> sprite) {
    if (slot < 0 || static_cast<size_t>(slot) >= skinBySlot_.size()) return false;
    auto& list = skinBySlot_[static_cast<size_t>(slot)];
    auto it = std::find_if(list.begin(), list.end(), [&](const SkinEntry& e) { return e.name == name; });
    if (it == list.end()) return false;
    RegionAttachment copy = AttachmentAt(it->attachment);
    copy.sprite = std::move(sprite);
    copy.PlaceVertices();
    own_.push_back(std::move(copy));
    it->attachment = static_cast<int>(data_->attachments.size() + own_.size() - 1);
    return true;
}

// An empty attachment name empties the slot. A name that the worn skins lack for this slot is
// refused before anything changes.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int slot = data_->FindSlot(slotName);
    if (slot < 0) return false;
    int name = -1;
    if (!attachmentName.empty()) {
        name = data_->FindAttachmentName(attachmentName);
        const auto& list = skinBySlot_[static_cast<size_t>(slot)];
        if (name < 0 || std::none_of(list.begin(), list.end(), [&](const SkinEntry& e) { return e.name == name; }))
            return false;
    }
    // Written to the base as well as the present pose, so it shows at once and survives
    // SetSlotsToSetupPose.
    slotBase_[static_cast<size_t>(slot)].attachment = name;
    slots_[static_cast<size_t>(slot)].attachment = name;
    return true;
}

void Skeleton::SetSlotColor(int slot, Color c) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    slotBase_[static_cast<size_t>(slot)].color = c;
    slots_[static_cast<size_t>(slot)].color = c;
}

}  // namespace engine
