#include "content/templates/SkeletonDoc.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace content {

using json = nlohmann::json;

void RegisterSkeletonDoc(const std::string& name, const std::function<std::string()>& make) {
    if (engine::Resources::Find<engine::TextAsset>(name)) return;
    engine::Resources::Add<engine::TextAsset>(name,
                                              std::make_shared<engine::TextAsset>(engine::TextAsset{make()}));
}

json BoneJson(const char* name, const char* parent, float x, float y, float rotation) {
    json b = {{"name", name}, {"x", x}, {"y", y}, {"rotation", rotation}};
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
    if (rotation != 0) r["rotation"] = rotation;
    return r;
}

AnimJson::AnimJson(std::string name, float duration) {
    doc_["name"] = std::move(name);
    doc_["duration"] = duration;
}

AnimJson& AnimJson::Rotate(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "rotate", keys, false); }
AnimJson& AnimJson::Move(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "translate", keys, true); }
AnimJson& AnimJson::Scale(const char* bone, const std::vector<BoneKey>& keys) { return Bone(bone, "scale", keys, true); }

AnimJson& AnimJson::RotateMirrored(const char* right, const char* left, const std::vector<BoneKey>& keys) {
    Bone(right, "rotate", keys, false);
    return Bone(left, "rotate", keys, false, -1);
}

AnimJson& AnimJson::Bone(const char* bone, const char* kind, const std::vector<BoneKey>& keys, bool two, float sign) {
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

AnimJson& AnimJson::Picture(const char* slot, std::initializer_list<PictureKey> keys) {
    json& arr = doc_["slots"][slot]["attachment"];
    for (const PictureKey& k : keys) arr.push_back({{"time", k.time}, {"name", k.name ? json(k.name) : json(nullptr)}});
    return *this;
}

AnimJson& AnimJson::Tint(const char* slot, std::initializer_list<ColorKey> keys) {
    json& arr = doc_["slots"][slot]["color"];
    for (const ColorKey& k : keys) arr.push_back({{"time", k.time}, {"color", k.color}});
    return *this;
}

}  // namespace content
