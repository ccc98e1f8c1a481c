/*
 * Builds skeleton and animation documents as JSON values and registers finished text under a
 * resource name. Bones, slots and regions come from free functions, while AnimJson gathers one
 * animation in `doc_` through chained calls that each add keys to a track. Take moves the document
 * out, so it must be the last call.
 */
#include "content/templates/SkeletonDoc.h"

#include <algorithm>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace content {

using json = nlohmann::json;

void RegisterSkeletonDoc(const std::string& name, const std::function<std::string()>& make) {
    // A name already registered keeps its first text, and `make` is not called, so its side
    // effects do not run twice.
    if (engine::Resources::Find<engine::TextAsset>(name)) return;
    engine::Resources::Add<engine::TextAsset>(name,
                                              std::make_shared<engine::TextAsset>(engine::TextAsset{make()}));
}

json BoneJson(const char* name, const char* parent, float x, float y, float rotation) {
    json b = {{"name", name}, {"x", x}, {"y", y}, {"rotation", rotation}};
    // A null parent leaves the key out altogether, which is how a root bone is written.
    if (parent) b["parent"] = parent;
    return b;
}

json SlotJson(const char* name, const char* bone, const char* attachment, int order) {
    json s = {{"name", name}, {"bone", bone}, {"order", order}};
    if (attachment) s["attachment"] = attachment;
    return s;
}

json RegionJson(const std::string& sprite, float x, float y, float scaleX, float scaleY, float rotation) {
    json r = {{"sprite", sprite}, {"x", x}, {"y", y}, {"scaleX", scaleX}, {"scaleY", scaleY}};
    // Zero is left out, so a reader has to take a missing rotation as 0.
    if (rotation != 0) r["rotation"] = rotation;
    return r;
}

AnimJson::AnimJson(std::string name, float duration) {
    doc_["name"] = std::move(name);
    doc_["duration"] = duration;
}

// Rotation writes one `value` per key and ignores `b`; move and scale write `x` and `y`.
AnimJson& AnimJson::Rotate(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "rotate", keys, false); }
AnimJson& AnimJson::Move(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "translate", keys, true); }
AnimJson& AnimJson::Scale(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "scale", keys, true); }

AnimJson& AnimJson::RotateMirrored(const char* right, const char* left, const std::vector<BoneKey>& keys) {
    Bone(right, "rotate", keys, false);
    // Only the sign differs: a key of 30 degrees on the right bone becomes -30 on the left.
    return Bone(left, "rotate", keys, false, -1);
}

AnimJson& AnimJson::Bone(const char* bone, const char* kind, const std::vector<BoneKey>& keys, bool two, float sign) {
    // Indexing creates missing levels, and a second call for the same bone and kind appends to the
    // same list. Nothing is sorted here, unlike in Event, so keys must be passed in time order.
    json& arr = doc_["bones"][bone][kind];
    for (const BoneKey& k : keys) {
        // Soft starts and stops read as friendly motion.
        json j = {{"time", k.time}, {"curve", {0.4, 0.0, 0.6, 1.0}}};
        if (two) {
            j["x"] = k.a;
            j["y"] = k.b;
        } else {
            j["value"] = sign * k.a;
        }
        arr.push_back(std::move(j));
    }
    return *this;
}

AnimJson& AnimJson::Spin(const char* bone, float from, float to, float duration) {
    json& arr = doc_["bones"][bone]["rotate"];
    // Two linear keys keep the speed constant: 0 to 360 over 2 seconds turns 180 degrees each
    // second. They join the same list that Rotate fills.
    arr.push_back({{"time", 0}, {"value", from}, {"curve", "linear"}});
    arr.push_back({{"time", duration}, {"value", to}, {"curve", "linear"}});
    return *this;
}

AnimJson& AnimJson::Event(const char* name, float time) {
    json& arr = doc_["events"];
    // The first access yields null, and insert works only on an array.
    if (!arr.is_array()) arr = json::array();
    json key = {{"time", time}, {"name", name}};
    // Keys in rising time order, whatever order they were added in.
    auto at = std::find_if(arr.begin(), arr.end(), [time](const json& k) { return k["time"].get<float>() > time; });
    // The search stops at the first strictly later key, so events at equal times keep the order
    // they were added in. Adding 0.5, then 0.2, gives 0.2, 0.5; with no later key the event goes
    // to the end.
    arr.insert(at, std::move(key));
    return *this;
}

AnimJson& AnimJson::Picture(const char* slot, std::initializer_list<PictureKey> keys) {
    return Picture(slot, std::vector<PictureKey>(keys));
}

AnimJson& AnimJson::Picture(const char* slot, const std::vector<PictureKey>& keys) {
    json& arr = doc_["slots"][slot]["attachment"];
    // A null name is written as JSON null, since a string cannot be made from a null pointer.
    for (const PictureKey& k : keys) arr.push_back({{"time", k.time}, {"name", k.name ? json(k.name) : json(nullptr)}});
    return *this;
}

AnimJson& AnimJson::Tint(const char* slot, std::initializer_list<ColorKey> keys) {
    return Tint(slot, std::vector<ColorKey>(keys));
}

AnimJson& AnimJson::Tint(const char* slot, const std::vector<ColorKey>& keys) {
    json& arr = doc_["slots"][slot]["color"];
    for (const ColorKey& k : keys) arr.push_back({{"time", k.time}, {"color", k.color}});
    return *this;
}

}  // namespace content
