#pragma once
// SkeletonDoc: small builders for our skeleton JSON, so content writes its
// skeletons as code: bones, slots, regions and animations whose bone keys ease in
// and out and whose picture keys swap attachments.
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Adds the skeleton `name` to Resources as the text `make` returns; `make` runs only
// the first time (it may paint the skeleton's sprites too).
void RegisterSkeletonDoc(const std::string& name, const std::function<std::string()>& make);

nlohmann::json BoneJson(const char* name, const char* parent, float x, float y, float rotation = 0);
nlohmann::json SlotJson(const char* name, const char* bone, const char* attachment, int order);
// A region showing the sprite `sprite` (a Resources name), placed in its bone's space.
nlohmann::json RegionJson(const std::string& sprite, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1,
                          float rotation = 0);

struct BoneKey {
    float time;
    float a;       // rotate: degrees; translate and scale: x
    float b = 0;   // translate and scale: y
};

struct PictureKey {
    float time;
    const char* name;  // null hides the slot
};

struct ColorKey {
    float time;
    const char* color;  // "rrggbbaa"
};

class AnimJson {
public:
    AnimJson(std::string name, float duration);
    AnimJson& Rotate(const char* bone, const std::vector<BoneKey>& keys);
    AnimJson& Move(const char* bone, const std::vector<BoneKey>& keys);
    AnimJson& Scale(const char* bone, const std::vector<BoneKey>& keys);
    // The same rotation on two bones, mirrored: `right` gets the values, `left` their negatives.
    AnimJson& RotateMirrored(const char* right, const char* left, const std::vector<BoneKey>& keys);
    // A steady turn from `from` to `to` degrees over the keys' times (no easing), for loops.
    AnimJson& Spin(const char* bone, float from, float to, float duration);
    AnimJson& Picture(const char* slot, std::initializer_list<PictureKey> keys);
    AnimJson& Picture(const char* slot, const std::vector<PictureKey>& keys);
    // Fires the document's event `name` at `time` (the document lists it under "events").
    AnimJson& Event(const char* name, float time);
    AnimJson& Tint(const char* slot, std::initializer_list<ColorKey> keys);
    AnimJson& Tint(const char* slot, const std::vector<ColorKey>& keys);
    nlohmann::json Take() { return std::move(doc_); }

private:
    AnimJson& Bone(const char* bone, const char* kind, const std::vector<BoneKey>& keys, bool two, float sign = 1);
    nlohmann::json doc_;
};

}  // namespace content
