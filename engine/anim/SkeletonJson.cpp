/*
 * Turns a JSON text into the SkeletonData that skeletons share, with names resolved to indices.
 * Load looks in Resources for finished data, otherwise passes the text asset to Read and registers
 * the result. Read parses the text and has a Reader fill a fresh SkeletonData; the first fault
 * throws and ends the read, so a caller gets complete data or an error message. Sections are read
 * in a fixed order, bones, slots, skins, events, animations, because later ones look up names that
 * earlier ones stored. The small helpers check types and carry the path that the message shows.
 */
#include "engine/anim/SkeletonJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A fault found while reading; `path` points into the document.
struct ReadError : std::runtime_error {
    ReadError(const std::string& path, const std::string& what) : std::runtime_error(path + ": " + what) {}
};

// Paths grow one step at a time: At(At("/slots", 3), "attachment") gives "/slots/3/attachment".
std::string At(const std::string& path, std::string_view key) { return path + "/" + std::string(key); }
std::string At(const std::string& path, size_t i) { return path + "/" + std::to_string(i); }

// The reference points into the parsed document and is good only as long as that lives.
const json& Member(const json& obj, const std::string& path, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) throw ReadError(path, std::string("expected a member \"") + key + "\"");
    return *it;
}

// Hands its argument back, so a check can wrap the value where it is used.
const json& Object(const json& v, const std::string& path) {
    if (!v.is_object()) throw ReadError(path, "expected an object");
    return v;
}

const json& Array(const json& v, const std::string& path) {
    if (!v.is_array()) throw ReadError(path, "expected an array");
    return v;
}

// The fallback stands in for a missing member only; one that is present but null or text is a
// fault.
float Number(const json& obj, const std::string& path, const char* key, float fallback, bool required = false) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) throw ReadError(path, std::string("expected a member \"") + key + "\"");
        return fallback;
    }
    if (!it->is_number()) throw ReadError(At(path, key), "expected a number");
    const float v = it->get<float>();
    // A number can be valid JSON and still be too large for a float, such as 1e39.
    if (!std::isfinite(v)) throw ReadError(At(path, key), "expected a finite number");
    return v;
}

// Whole numbers that must fit an int (draw orders, event values).
int Integer(const json& obj, const std::string& path, const char* key, int fallback) {
    const float v = Number(obj, path, key, static_cast<float>(fallback));
    // Floats hold every whole number up to 16777216 exactly, so within this bound the value
    // survives the trip through Number and the cast to int is defined. 2.5 fails because its floor
    // is 2.
    if (v != std::floor(v) || std::fabs(v) > 1e6f) throw ReadError(At(path, key), "expected a whole number within +-1000000");
    return static_cast<int>(v);
}

std::string String(const json& obj, const std::string& path, const char* key) {
    const json& v = Member(obj, path, key);
    // Empty text counts as a fault, so names found through here are never blank.
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        throw ReadError(At(path, key), "expected a non-empty string");
    return v.get<std::string>();
}

// Each pair of digits becomes a channel in [0, 1]: "ff8000ff" gives 1, 128 / 255 = 0.502, 0 and 1.
// The alpha digits are required.
Color ParseColor(const json& v, const std::string& path) {
    if (!v.is_string() || v.get_ref<const std::string&>().size() != 8)
        throw ReadError(path, "expected a colour \"rrggbbaa\"");
    const std::string& s = v.get_ref<const std::string&>();
    float ch[4];
    for (int i = 0; i < 4; ++i) {
        // Two hex digits exactly: no sign, no space (an unsigned read takes neither).
        const char* first = s.data() + i * 2;
        unsigned value = 0;
        const auto [end, fault] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be consumed: "0x" reads the 0, stops at the x and is refused.
        if (fault != std::errc{} || end != first + 2)
            throw ReadError(path, "expected a colour \"rrggbbaa\" of hexadecimal digits");
        ch[i] = static_cast<float>(value) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

// Members left out give the pose that changes nothing: no shift, no turn, scale 1. Bones use it
// for their set-up pose and attachments for their placement on the bone.
BonePose ParsePose(const json& obj, const std::string& path) {
    BonePose p;
    p.x = Number(obj, path, "x", 0);
    p.y = Number(obj, path, "y", 0);
    p.rotation = Number(obj, path, "rotation", 0);
    p.scaleX = Number(obj, path, "scaleX", 1);
    p.scaleY = Number(obj, path, "scaleY", 1);
    return p;
}

Curve ParseCurve(const json& key, const std::string& path) {
    Curve c;
    auto it = key.find("curve");
    // A key without a curve moves on linearly.
    if (it == key.end()) return c;
    const std::string p = At(path, "curve");
    if (it->is_string()) {
        if (*it == "linear") return c;
        if (*it == "stepped") {
            c.kind = Curve::Kind::Stepped;
            return c;
        }
        throw ReadError(p, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }
    if (!it->is_array() || it->size() != 4) throw ReadError(p, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) throw ReadError(At(p, i), "expected a number");
        v[i] = (*it)[i].get<float>();
    }
    // Curve::Apply searches by bisection, which needs x to rise along the curve; control times
    // within [0, 1] ensure that. The control values need only be finite, so a cy2 of 1.5 may
    // overshoot.
    if (!(v[0] >= 0 && v[0] <= 1 && v[2] >= 0 && v[2] <= 1) || !std::isfinite(v[1]) || !std::isfinite(v[3]))
        throw ReadError(p, "expected control times within [0, 1]");
    c.kind = Curve::Kind::Bezier;
    c.cx1 = v[0], c.cy1 = v[1], c.cx2 = v[2], c.cy2 = v[3];
    return c;
}

// Fills the SkeletonData it is given and uses the same object as its name table: each reference is
// resolved by searching what has been stored so far. It holds only a reference, so the data must
// outlive it, and after a throw the data is left partly filled.
class Reader {
public:
    explicit Reader(SkeletonData& d) : d_(d) {}

    void Document(const json& doc) {
        Object(doc, "");
        // Bones are the one required section. Slots name bones, skins name slots, and animations
        // name bones, slots, events and the attachments of skins, so moving a call up would make
        // valid names fail.
        Bones(Array(Member(doc, "", "bones"), "/bones"));
        if (d_.bones.empty()) throw ReadError("/bones", "expected at least one bone");
        if (doc.contains("slots")) Slots(Array(doc["slots"], "/slots"));
        if (doc.contains("skins")) Skins(Array(doc["skins"], "/skins"));
        if (doc.contains("events")) Events(Array(doc["events"], "/events"));
        if (doc.contains("animations")) Animations(Array(doc["animations"], "/animations"));
        // Slots are read before skins, so their set-up attachments can be checked only now. A
        // document without skins therefore cannot give a slot an attachment.
        for (size_t i = 0; i < d_.slots.size(); ++i)
            if (d_.slots[i].attachment >= 0 && !InSomeSkin(static_cast<int>(i), d_.slots[i].attachment))
                throw ReadError(At(At("/slots", i), "attachment"),
                                "expected an attachment that a skin holds for slot \"" + d_.slots[i].name + "\"");
    }

private:
    // Gives each attachment name one index, adding it at first sight: "eye", "mouth", "eye" give
    // 0, 1, 0. Slots, skins and timeline keys share the table, so equal indices mean equal names.
    int NameId(const std::string& n) {
        const int i = d_.FindAttachmentName(n);
        if (i >= 0) return i;
        d_.attachmentNames.push_back(n);
        return static_cast<int>(d_.attachmentNames.size() - 1);
    }

    // `found` is the index an earlier item of the kind has under this item's name, or -1.
    static void Unique(int found, const std::string& p, const char* kind) {
        if (found >= 0) throw ReadError(At(p, "name"), std::string("expected a name not used by another ") + kind);
    }

    // One skin holding the pair is enough, whether or not it is worn; what a slot shows still
    // depends on the skins composed at run time.
    bool InSomeSkin(int slot, int name) const {
        for (const SkinData& s : d_.skins)
            for (const SkinData::Entry& e : s.entries)
                if (e.slot == slot && e.name == name) return true;
        return false;
    }

    void Bones(const json& arr) {
        for (size_t i = 0; i < arr.size(); ++i) {
            const std::string p = At("/bones", i);
            const json& b = Object(arr[i], p);
            BoneData bone;
            bone.name = String(b, p, "name");
            // Has to run before the bone is stored, or the search would find the bone itself. The
            // other sections follow the same pattern.
            Unique(d_.FindBone(bone.name), p, "bone");
            if (b.contains("parent")) {
                const std::string parent = String(b, p, "parent");
                // Only bones already stored can be found, so a parent's index is below its child's
                // and a bone cannot be its own ancestor. Posing relies on this to compose parents
                // first in a single pass.
                bone.parent = d_.FindBone(parent);
                if (bone.parent < 0) throw ReadError(At(p, "parent"), "expected a bone defined earlier, not \"" + parent + "\"");
            }
            bone.setup = ParsePose(b, p);
            d_.bones.push_back(std::move(bone));
        }
    }

    // Here `p` is the path of the reference itself, so the message points at the place that names
    // the missing bone.
    int BoneRef(const std::string& n, const std::string& p) {
        const int i = d_.FindBone(n);
        if (i < 0) throw ReadError(p, "expected a bone name, not \"" + n + "\"");
        return i;
    }

    void Slots(const json& arr) {
        for (size_t i = 0; i < arr.size(); ++i) {
            const std::string p = At("/slots", i);
            const json& s = Object(arr[i], p);
            SlotData slot;
            slot.name = String(s, p, "name");
            Unique(d_.FindSlot(slot.name), p, "slot");
            slot.bone = BoneRef(String(s, p, "bone"), At(p, "bone"));
            // A null attachment means the same as a missing one: the slot starts empty. Otherwise
            // the name gets an index now, and Document checks later that a skin holds it.
            if (s.contains("attachment") && !s["attachment"].is_null()) slot.attachment = NameId(String(s, p, "attachment"));
            if (s.contains("color")) slot.color = ParseColor(s["color"], At(p, "color"));
            // Without an order the slot draws at its place in the array.
            slot.order = Integer(s, p, "order", static_cast<int>(i));
            d_.slots.push_back(std::move(slot));
        }
    }

    int SlotRef(const std::string& n, const std::string& p) {
        const int i = d_.FindSlot(n);
        if (i < 0) throw ReadError(p, "expected a slot name, not \"" + n + "\"");
        return i;
    }

    void Skins(const json& arr) {
        for (size_t i = 0; i < arr.size(); ++i) {
            const std::string p = At("/skins", i);
            const json& s = Object(arr[i], p);
            SkinData skin;
            skin.name = String(s, p, "name");
            Unique(d_.FindSkin(skin.name), p, "skin");
            const std::string ap = At(p, "attachments");
            // The JSON library walks an object's members sorted by key, so entries follow the slot
            // names' alphabetical order and not the slots' indices.
            for (const auto& [slotName, byName] : Object(Member(s, p, "attachments"), ap).items()) {
                const std::string sp = At(ap, slotName);
                const int slot = SlotRef(slotName, sp);
                // Each entry gets an attachment of its own, so two skins can place the same sprite
                // differently under one slot and attachment name.
                for (const auto& [attName, a] : Object(byName, sp).items())
                    skin.entries.push_back({slot, NameId(attName), Region(a, At(sp, attName))});
            }
            d_.skins.push_back(std::move(skin));
        }
    }

    int Region(const json& a, const std::string& p) {
        Object(a, p);
        RegionAttachment r;
        const std::string sprite = String(a, p, "sprite");
        // The sprite has to be in Resources before the skeleton is read; it is not looked up again
        // later.
        r.sprite = Resources::Find<Sprite>(sprite);
        if (!r.sprite) throw ReadError(At(p, "sprite"), "expected the name of a sprite in Resources, not \"" + sprite + "\"");
        r.offset = ParsePose(a, p);
        // Needs both the sprite and the offset, so it comes after them.
        r.PlaceVertices();
        d_.attachments.push_back(std::move(r));
        // The index is taken after the push, so it is that of the attachment just added.
        return static_cast<int>(d_.attachments.size() - 1);
    }

    void Events(const json& arr) {
        for (size_t i = 0; i < arr.size(); ++i) {
            const std::string p = At("/events", i);
            const json& e = Object(arr[i], p);
            EventData ev;
            ev.name = String(e, p, "name");
            Unique(d_.FindEvent(ev.name), p, "event");
            ev.intValue = Integer(e, p, "int", 0);
            ev.floatValue = Number(e, p, "float", 0);
            // The text may be left out, but when present it must not be empty.
            if (e.contains("string")) ev.stringValue = String(e, p, "string");
            d_.events.push_back(std::move(ev));
        }
    }

    // Keys must not go back in time; the clip lasts at least until the last one.
    float KeyTime(const json& k, const std::string& p, float previous, SkeletonClip& clip) {
        // The time is required, so the fallback of 0 is never used. Equal times are allowed: 0.5
        // after 0.5 passes, 0.4 after 0.5 does not.
        const float t = Number(k, p, "time", 0, true);
        // Callers start with a previous time of 0, so the order check would catch this too, but
        // with a less fitting message.
        if (t < 0) throw ReadError(At(p, "time"), "expected a time of 0 or more");
        if (t < previous) throw ReadError(At(p, "time"), "expected keys in rising time order");
        // A stated duration of 1 with a last key at 1.5 gives 1.5; with a last key at 0.4 it stays
        // 1.
        clip.duration = std::max(clip.duration, t);
        return t;
    }

    // Each kind under a bone becomes a timeline of its own, so a bone with "rotate" and "scale"
    // adds two to the clip, both with the same bone index.
    void BoneTimelines(const json& bones, const std::string& p, SkeletonClip& clip) {
        for (const auto& [boneName, byKind] : Object(bones, p).items()) {
            const std::string bp = At(p, boneName);
            const int bone = BoneRef(boneName, bp);
            for (const auto& [kindName, keys] : Object(byKind, bp).items()) {
                const std::string kp = At(bp, kindName);
                BoneTimeline tl;
                tl.bone = bone;
                if (kindName == "rotate") tl.kind = BoneTimeline::Kind::Rotate;
                else if (kindName == "translate") tl.kind = BoneTimeline::Kind::Translate;
                else if (kindName == "scale") tl.kind = BoneTimeline::Kind::Scale;
                else throw ReadError(kp, "expected \"rotate\", \"translate\" or \"scale\"");
                // An axis left out takes the value that changes nothing: a scale key with only x =
                // 2 gives (2, 1), a translate key with only x = 2 gives (2, 0).
                const float fallback = tl.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                float last = 0;
                // Array is checked in the loop's first test, before keys[i] is touched, so a value
                // of the wrong type throws even when it has no elements.
                for (size_t i = 0; i < Array(keys, kp).size(); ++i) {
                    const std::string ip = At(kp, i);
                    const json& k = Object(keys[i], ip);
                    BoneTimeline::Key key;
                    // `last` starts at 0 for each timeline, so the order is checked within one
                    // timeline, while the clip's duration gathers the latest time across all of
                    // them.
                    key.time = last = KeyTime(k, ip, last, clip);
                    if (tl.kind == BoneTimeline::Kind::Rotate) {
                        // A turn has no default, unlike the axes below.
                        key.a = Number(k, ip, "value", 0, true);
                    } else {
                        key.a = Number(k, ip, "x", fallback);
                        key.b = Number(k, ip, "y", fallback);
                    }
                    key.curve = ParseCurve(k, ip);
                    tl.keys.push_back(key);
                }
                // Whoever plays the timeline can count on a first and a last key.
                if (tl.keys.empty()) throw ReadError(kp, "expected at least one key");
                clip.bones.push_back(std::move(tl));
            }
        }
    }

    // Works like BoneTimelines, with the attachment names checked against the skins and the
    // colours parsed from text.
    void SlotTimelines(const json& slots, const std::string& p, SkeletonClip& clip) {
        for (const auto& [slotName, byKind] : Object(slots, p).items()) {
            const std::string sp = At(p, slotName);
            const int slot = SlotRef(slotName, sp);
            for (const auto& [kindName, keys] : Object(byKind, sp).items()) {
                const std::string kp = At(sp, kindName);
                SlotTimeline tl;
                tl.slot = slot;
                if (kindName == "attachment") tl.kind = SlotTimeline::Kind::Attachment;
                else if (kindName == "color") tl.kind = SlotTimeline::Kind::Color;
                else throw ReadError(kp, "expected \"attachment\" or \"color\"");
                float last = 0;
                for (size_t i = 0; i < Array(keys, kp).size(); ++i) {
                    const std::string ip = At(kp, i);
                    const json& k = Object(keys[i], ip);
                    SlotTimeline::Key key;
                    key.time = last = KeyTime(k, ip, last, clip);
                    if (tl.kind == SlotTimeline::Kind::Attachment) {
                        // The member must be there even to hide the slot: an explicit null leaves
                        // the key's attachment at -1, while a missing name is a fault.
                        const json& n = Member(k, ip, "name");
                        if (!n.is_null()) {
                            key.attachment = NameId(String(k, ip, "name"));
                            // Can be checked on the spot, since the skins are complete by now.
                            if (!InSomeSkin(slot, key.attachment))
                                throw ReadError(At(ip, "name"), "expected an attachment that a skin holds for slot \"" + slotName + "\"");
                        }
                        // There is nothing between two attachments to blend, so the change happens
                        // at a key's time; a "curve" written on such a key is not read.
                        key.curve.kind = Curve::Kind::Stepped;
                    } else {
                        key.color = ParseColor(Member(k, ip, "color"), At(ip, "color"));
                        key.curve = ParseCurve(k, ip);
                    }
                    tl.keys.push_back(key);
                }
                if (tl.keys.empty()) throw ReadError(kp, "expected at least one key");
                clip.slots.push_back(std::move(tl));
            }
        }
    }

    // Unlike the timelines, an empty list is accepted. Events at the same time keep their order in
    // the document.
    void ClipEvents(const json& arr, const std::string& p, SkeletonClip& clip) {
        float last = 0;
        for (size_t i = 0; i < Array(arr, p).size(); ++i) {
            const std::string ip = At(p, i);
            const json& k = Object(arr[i], ip);
            EventKey key;
            key.time = last = KeyTime(k, ip, last, clip);
            const std::string n = String(k, ip, "name");
            // Resolved against the events section, so an event has to be declared there before a
            // clip can fire it.
            key.event = d_.FindEvent(n);
            if (key.event < 0) throw ReadError(At(ip, "name"), "expected an event name, not \"" + n + "\"");
            clip.events.push_back(key);
        }
    }

    void Animations(const json& arr) {
        for (size_t i = 0; i < arr.size(); ++i) {
            const std::string p = At("/animations", i);
            const json& a = Object(arr[i], p);
            SkeletonClip clip;
            clip.name = String(a, p, "name");
            Unique(d_.FindAnimation(clip.name), p, "animation");
            // Set before any key is read, because KeyTime only ever raises it. Left out, it starts
            // at 0 and the latest key decides the length.
            clip.duration = Number(a, p, "duration", 0);
            if (clip.duration < 0) throw ReadError(At(p, "duration"), "expected a duration of 0 or more");
            if (a.contains("bones")) BoneTimelines(a["bones"], At(p, "bones"), clip);
            if (a.contains("slots")) SlotTimelines(a["slots"], At(p, "slots"), clip);
            if (a.contains("events")) ClipEvents(a["events"], At(p, "events"), clip);
            d_.animations.push_back(std::move(clip));
        }
    }

    SkeletonData& d_;
};

}  // namespace

// Reports faults in the content through the result's error text and not by throwing; `file` serves
// as the prefix of the message and as the data's name.
SkeletonLoadResult SkeletonJson::Read(std::string_view text, std::string_view file) {
    SkeletonLoadResult result;
    // The false turns off the parser's exceptions; broken text gives a discarded value instead,
    // tested next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        result.error = std::string(file) + ": expected a JSON document";
        return result;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(file);
    try {
        Reader(*data).Document(doc);
    } catch (const std::exception& e) {
        // ReadError carries the path; a type error from the JSON library is reported as it is.
        result.error = std::string(file) + ": " + e.what();
        // The partly filled data is dropped here, since it is moved into the result only after a
        // full read.
        return result;
    }
    result.data = std::move(data);
    return result;
}

// Loads by name, sharing one SkeletonData between callers. The text asset and the finished data
// are registered under the same name and told apart by type.
std::shared_ptr<SkeletonData> SkeletonJson::Load(const std::string& name) {
    if (auto cached = Resources::Find<SkeletonData>(name)) return cached;
    auto text = Resources::Find<TextAsset>(name);
    if (!text) {
        Log::Warning("SkeletonJson: no text asset \"" + name + "\"");
        return nullptr;
    }
    SkeletonLoadResult r = Read(text->text, name);
    if (!r.data) {
        Log::Warning("SkeletonJson: " + r.error);
        // A failure is not remembered, so the next call reads the text and warns again.
        return nullptr;
    }
    // Registered only after a successful read, so the look-up at the top finds complete data.
    Resources::Add<SkeletonData>(name, r.data);
    return r.data;
}

}  // namespace engine
