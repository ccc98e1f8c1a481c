#include "content/characters/CharacterAnimations.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/characters/CharacterLook.h"
#include "content/characters/CharacterTuning.h"
#include "content/templates/SkeletonDoc.h"

namespace content {
namespace {
namespace t = character_tuning;
using json = nlohmann::json;
using Keys = std::initializer_list<BoneKey>;
using Pictures = std::initializer_list<PictureKey>;

// One animation of the bones and slots every character shares. Most moves go into a pose,
// stay a while and come back: after Hold(in, out, back), Turn, Shift, Stretch, ArmsTo,
// EarsTo and GlanceTo reach their pose at `in`, keep it until `out` and are at rest again at
// `back` (the end unless given). Arms and ears move in mirrored pairs: positive turns the right
// arm and the left ear outward and up.
class Anim : public AnimJson {
public:
    Anim(std::string name, float duration) : AnimJson(std::move(name), duration), end_(duration) {}

    Anim& Hold(float in, float out, float back = -1) {
        in_ = in, out_ = out, back_ = back < 0 ? end_ : back;
        return *this;
    }
    Anim& Turn(const char* bone, float degrees) { return Self(Rotate(bone, Held(degrees, 0, 0))); }
    Anim& Shift(const char* bone, float x, float y) { return Self(Move(bone, Held(x, y, 0))); }
    Anim& Stretch(const char* bone, float x, float y) { return Self(Scale(bone, Held(x, y, 1))); }
    Anim& ArmsTo(float degrees) { return Self(RotateMirrored("armR", "armL", Held(degrees, 0, 0))); }
    Anim& EarsTo(float degrees) { return Self(RotateMirrored("earL", "earR", Held(degrees, 0, 0))); }
    Anim& GlanceTo(float x, float y) { return Shift("eyeL", x, y).Shift("eyeR", x, y); }

    // Moves of their own keys.
    Anim& Arms(Keys k) { return Self(RotateMirrored("armR", "armL", k)); }
    Anim& Ears(Keys k) { return Self(RotateMirrored("earL", "earR", k)); }
    Anim& Glance(Keys k) { return Self(Move("eyeL", k)).Self(Move("eyeR", k)); }
    Anim& Hop(Keys k) { return Self(Move("root", k)); }
    Anim& Nod(Keys k) { return Self(Move("head", k)); }
    Anim& Sway(const char* bone, Keys k) { return Self(Rotate(bone, k)); }
    Anim& Squash(Keys k) { return Self(Scale("body", k)); }
    Anim& Eyes(Pictures k) { return Self(Picture("EyeL", k)).Self(Picture("EyeR", k)); }
    Anim& Mouth(Pictures k) { return Self(Picture("Mouth", k)); }
    Anim& Wink(Pictures k) { return Self(Picture("EyeR", k)); }

private:
    Anim& Self(AnimJson&) { return *this; }
    // Rest, the pose at `in` and `out`, rest again at `back` (and to the end).
    std::vector<BoneKey> Held(float a, float b, float rest) const {
        std::vector<BoneKey> keys{{0, rest, rest}, {in_, a, b}, {out_, a, b}, {back_, rest, rest}};
        if (back_ < end_) keys.push_back({end_, rest, rest});
        return keys;
    }
    float end_, in_ = 0, out_ = 0, back_ = 0;
};

// Resting: a slow breath, a small sway of the head, ears and tail, one blink; then the nine
// variations that break it now and then.
json Idles() {
    json list = json::array();
    list.push_back(Anim("Idle_01", 2.0f)
                       .Squash({{0, 1, 1}, {1.0f, 1.015f, 1.03f}, {2.0f, 1, 1}})
                       .Sway("neck", {{0, 0}, {1.0f, 2}, {2.0f, 0}})
                       .Ears({{0, 0}, {1.0f, -3}, {2.0f, 0}})
                       .Sway("tail", {{0, 0}, {1.0f, 8}, {2.0f, 0}})
                       .Eyes({{0, "eyeOpen"}, {1.6f, "eyeClosed"}, {1.72f, "eyeOpen"}})
                       .Take());
    // An ear wiggle.
    list.push_back(Anim("Idle_02", 1.2f)
                       .Sway("earL", {{0, 0}, {0.2f, 18}, {0.4f, -6}, {0.6f, 14}, {0.8f, -4}, {1.2f, 0}})
                       .Sway("earR", {{0, 0}, {0.3f, -16}, {0.5f, 6}, {0.7f, -12}, {0.9f, 4}, {1.2f, 0}})
                       .Take());
    // Looking around: left, then right.
    list.push_back(Anim("Idle_03", 2.0f)
                       .Sway("neck", {{0, 0}, {0.4f, 9}, {0.9f, 9}, {1.3f, -9}, {1.7f, -9}, {2.0f, 0}})
                       .Glance({{0, 0, 0}, {0.4f, -0.08f, 0}, {0.9f, -0.08f, 0}, {1.3f, 0.08f, 0}, {1.7f, 0.08f, 0}, {2.0f, 0, 0}})
                       .Take());
    // A yawn: head back, mouth round, eyes shut, arms up a little.
    list.push_back(Anim("Idle_04", 2.0f)
                       .Hold(0.6f, 1.4f)
                       .Shift("head", 0, 0.12f)
                       .Turn("neck", -4)
                       .ArmsTo(35)
                       .Eyes({{0, "eyeOpen"}, {0.4f, "eyeClosed"}, {1.6f, "eyeOpen"}})
                       .Mouth({{0, "mouthSmile"}, {0.4f, "mouthO"}, {1.6f, "mouthSmile"}})
                       .Take());
    // Two little hops.
    list.push_back(Anim("Idle_05", 1.0f)
                       .Hop({{0, 0, 0}, {0.25f, 0, 0.32f}, {0.5f, 0, 0}, {0.75f, 0, 0.32f}, {1.0f, 0, 0}})
                       .Squash({{0, 1, 1}, {0.12f, 0.97f, 1.05f}, {0.45f, 1.04f, 0.94f}, {0.62f, 0.97f, 1.05f}, {0.95f, 1.04f, 0.94f}, {1.0f, 1, 1}})
                       .Ears({{0, 0}, {0.25f, -10}, {0.5f, 6}, {0.75f, -10}, {1.0f, 0}})
                       .Eyes({{0, "eyeHappy"}, {0.95f, "eyeOpen"}})
                       .Take());
    // A tail wag with a hip sway.
    list.push_back(Anim("Idle_06", 1.2f)
                       .Sway("body", {{0, 0}, {0.3f, 4}, {0.6f, -4}, {0.9f, 4}, {1.2f, 0}})
                       .Sway("neck", {{0, 0}, {0.3f, -5}, {0.6f, 5}, {0.9f, -5}, {1.2f, 0}})
                       .Sway("tail", {{0, 0}, {0.15f, 30}, {0.45f, -30}, {0.75f, 30}, {1.05f, -30}, {1.2f, 0}})
                       .Take());
    // A wave with the right paw.
    list.push_back(Anim("Idle_07", 1.6f)
                       .Sway("armR", {{0, 0}, {0.3f, 125}, {0.5f, 105}, {0.7f, 130}, {0.9f, 105}, {1.1f, 130}, {1.6f, 0}})
                       .Hold(0.3f, 1.3f)
                       .Turn("neck", -6)
                       .Mouth({{0, "mouthSmile"}, {0.3f, "mouthOpen"}, {1.3f, "mouthSmile"}})
                       .Take());
    // A head tilt with a double blink.
    list.push_back(Anim("Idle_08", 1.0f)
                       .Hold(0.3f, 0.7f)
                       .Turn("neck", 12)
                       .Eyes({{0, "eyeOpen"}, {0.3f, "eyeClosed"}, {0.38f, "eyeOpen"}, {0.5f, "eyeClosed"}, {0.58f, "eyeOpen"}})
                       .Take());
    // A big stretch, arms high.
    list.push_back(Anim("Idle_09", 1.8f)
                       .Hold(0.6f, 1.2f)
                       .ArmsTo(135)
                       .Stretch("body", 0.97f, 1.06f)
                       .Shift("head", 0, 0.15f)
                       .Eyes({{0, "eyeOpen"}, {0.5f, "eyeClosed"}, {1.3f, "eyeOpen"}})
                       .Take());
    // Humming along: a happy sway.
    list.push_back(Anim("Idle_10", 2.0f)
                       .Sway("neck", {{0, 0}, {0.5f, 7}, {1.0f, -7}, {1.5f, 7}, {2.0f, 0}})
                       .Sway("body", {{0, 0}, {0.5f, -2}, {1.0f, 2}, {1.5f, -2}, {2.0f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.9f, "eyeOpen"}})
                       .Take());
    return list;
}

// Brushing tickles: giggles.
json Brushes() {
    json list = json::array();
    list.push_back(Anim("Brush_01", 1.2f)
                       .Sway("neck", {{0, 0}, {0.15f, 6}, {0.3f, -5}, {0.45f, 6}, {0.6f, -5}, {0.75f, 5}, {1.2f, 0}})
                       .Squash({{0, 1, 1}, {0.15f, 1.02f, 0.97f}, {0.3f, 1, 1.02f}, {0.45f, 1.02f, 0.97f}, {0.6f, 1, 1.02f}, {1.2f, 1, 1}})
                       .Eyes({{0, "eyeHappy"}, {1.1f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.0f, "mouthSmile"}})
                       .Take());
    // A giggle behind both paws.
    list.push_back(Anim("Brush_02", 1.4f)
                       .Hold(0.3f, 1.1f)
                       .ArmsTo(-150)
                       .Sway("neck", {{0, 0}, {0.3f, -4}, {0.5f, 4}, {0.7f, -4}, {0.9f, 4}, {1.4f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.3f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.2f, "mouthSmile"}})
                       .Take());
    // The ears flop with pleasure.
    list.push_back(Anim("Brush_03", 1.2f)
                       .Hold(0.3f, 0.9f)
                       .EarsTo(28)
                       .Turn("neck", 10)
                       .Eyes({{0, "eyeHappy"}, {1.1f, "eyeOpen"}})
                       .Take());
    return list;
}

// `count` variants of one reaction, named base_01, base_02, ...; `make` builds variant i.
template <class Make>
json Variants(const char* base, int count, Make make) {
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back(make(i, std::string(base) + "_0" + std::to_string(i + 1)).Take());
    return list;
}

// Surprise: wide eyes, round mouth, ears straight up, a jump (higher each time), a tilt.
json Grows() {
    return Variants("HairGrow", 3, [](int i, std::string name) {
        return Anim(std::move(name), 1.2f)
            .Hop({{0, 0, 0}, {0.2f, 0, 0.18f + 0.1f * static_cast<float>(i)}, {0.45f, 0, 0}, {1.2f, 0, 0}})
            .Hold(0.2f, 0.9f)
            .EarsTo(-t::kEarLean)
            .Stretch("earL", 1, 1.15f)
            .Stretch("earR", 1, 1.15f)
            .ArmsTo(45)
            .Turn("neck", i == 0 ? 0.0f : i == 1 ? 10.0f : -10.0f)
            .Eyes({{0, "eyeWide"}, {1.0f, "eyeOpen"}})
            .Mouth({{0, "mouthO"}, {1.0f, "mouthSmile"}});
    });
}

// A snip close by: a flinch (away to one side, then the other, then straight), eyes shut,
// shoulders up, then relief.
json Scissors() {
    return Variants("Scissors", 3, [](int i, std::string name) {
        return Anim(std::move(name), 1.0f)
            .Hold(0.1f, 0.6f)
            .Turn("neck", i == 0 ? -10.0f : i == 1 ? 10.0f : 0.0f)
            .Shift("head", 0, -0.14f)
            .ArmsTo(-25)
            .Stretch("body", 1.03f, 0.95f)
            .EarsTo(22)
            .Eyes({{0, "eyeClosed"}, {0.7f, "eyeOpen"}})
            .Mouth({{0, "mouthO"}, {0.7f, "mouthSmile"}});
    });
}

// New colours: claps (higher the third time) and delight, a hop the second time.
json Colors() {
    return Variants("Colors", 3, [](int i, std::string name) {
        const float a = i == 2 ? 120.0f : 80.0f;
        return Anim(std::move(name), 1.4f)
            .Arms({{0, 0}, {0.2f, -a}, {0.35f, -a + 25}, {0.5f, -a}, {0.65f, -a + 25}, {0.8f, -a}, {1.4f, 0}})
            .Hop({{0, 0, 0}, {0.35f, 0, i == 1 ? 0.25f : 0.0f}, {0.7f, 0, 0}, {1.4f, 0, 0}})
            .Hold(0.3f, 1.1f)
            .Turn("neck", i == 0 ? 6.0f : -6.0f)
            .Eyes({{0, "eyeHappy"}, {1.3f, "eyeOpen"}})
            .Mouth({{0, "mouthOpen"}, {1.2f, "mouthSmile"}});
    });
}

// A styled look: looking up at the hair, a paw up to it, pleased.
json Stylings() {
    return Variants("Styling", 3, [](int i, std::string name) {
        const float side = i == 1 ? -1.0f : 1.0f;
        return Anim(std::move(name), 1.5f)
            .Hold(0.4f, 1.1f)
            .Turn("neck", 8 * side)
            .GlanceTo(0.03f * side, 0.09f)
            .Turn(side > 0 ? "armR" : "armL", 125 * side)
            .Eyes({{0, "eyeOpen"}, {1.0f, "eyeHappy"}, {1.4f, "eyeOpen"}})
            .Mouth({{0, "mouthSmile"}, {0.5f, "mouthOpen"}, {1.3f, "mouthSmile"}});
    });
}

// The dryer blows: lean away from it (01 from the left, 02 from the right, 03 from above), ears
// blown back, squinting; loops while the dryer is held.
json Dryers() {
    return Variants("HairDryer", 3, [](int i, std::string name) {
        const float lean = i == 0 ? -10.0f : i == 1 ? 10.0f : 0.0f, duck = i == 2 ? -0.1f : 0.0f;
        return Anim(std::move(name), 0.8f)
            .Sway("neck", {{0, lean}, {0.2f, lean + 2}, {0.4f, lean - 2}, {0.6f, lean + 2}, {0.8f, lean}})
            .Nod({{0, 0, duck}, {0.8f, 0, duck}})
            .Sway("earL", {{0, 30 + lean}, {0.2f, 40 + lean}, {0.4f, 30 + lean}, {0.6f, 42 + lean}, {0.8f, 30 + lean}})
            .Sway("earR", {{0, -30 + lean}, {0.2f, -42 + lean}, {0.4f, -30 + lean}, {0.6f, -40 + lean}, {0.8f, -30 + lean}})
            .Eyes({{0, "eyeClosed"}})
            .Mouth({{0, "mouthOpen"}});
    });
}

// For the photo: each pose held a second.
json Poses() {
    json list = json::array();
    // Paws on hips, head tilted.
    list.push_back(Anim("Pose_01", 1.6f)
                       .Hold(0.3f, 1.3f)
                       .ArmsTo(40)
                       .Turn("handL", 60)
                       .Turn("handR", -60)
                       .Turn("neck", 12)
                       .Turn("body", -4)
                       .Take());
    // A wink and a paw high.
    list.push_back(Anim("Pose_02", 1.6f)
                       .Hold(0.3f, 1.3f)
                       .Turn("armR", 125)
                       .Turn("neck", -8)
                       .Wink({{0, "eyeOpen"}, {0.3f, "eyeHappy"}, {1.3f, "eyeOpen"}})
                       .Mouth({{0, "mouthSmile"}, {0.3f, "mouthOpen"}, {1.3f, "mouthSmile"}})
                       .Take());
    // Ta-da: both arms up with a hop.
    list.push_back(Anim("Pose_03", 1.6f)
                       .Hold(0.3f, 1.3f)
                       .ArmsTo(130)
                       .EarsTo(-8)
                       .Hop({{0, 0, 0}, {0.3f, 0, 0.3f}, {0.55f, 0, 0}, {1.6f, 0, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.4f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.4f, "mouthSmile"}})
                       .Take());
    // Thinking cute: paw at the chin, head to the side.
    list.push_back(Anim("Pose_04", 1.6f)
                       .Hold(0.3f, 1.3f)
                       .Turn("armL", -135)
                       .Turn("neck", -14)
                       .GlanceTo(0.05f, 0.06f)
                       .Take());
    return list;
}

// Thanks on the finish screen.
json Thanks() {
    json list = json::array();
    // A bow.
    list.push_back(Anim("ThankYou_01", 1.6f)
                       .Hold(0.4f, 0.9f, 1.3f)
                       .Shift("neck", 0, -0.35f)
                       .Stretch("body", 1.04f, 0.93f)
                       .ArmsTo(-30)
                       .Eyes({{0, "eyeClosed"}, {1.0f, "eyeHappy"}})
                       .Mouth({{0, "mouthSmile"}, {1.0f, "mouthOpen"}})
                       .Take());
    // Happy claps with a hop.
    list.push_back(Anim("ThankYou_02", 1.6f)
                       .Arms({{0, 0}, {0.2f, -100}, {0.35f, -75}, {0.5f, -100}, {0.65f, -75}, {0.8f, -100}, {1.6f, 0}})
                       .Hop({{0, 0, 0}, {0.9f, 0, 0}, {1.1f, 0, 0.3f}, {1.35f, 0, 0}, {1.6f, 0, 0}})
                       .Eyes({{0, "eyeHappy"}})
                       .Mouth({{0, "mouthOpen"}})
                       .Take());
    return list;
}

// Her ears swing only as far as hers do: small round ears barely, long floppy ones a lot.
void SwingEars(json& anims, float swing) {
    for (json& a : anims)
        for (const char* ear : {"earL", "earR"}) {
            if (!a.contains("bones") || !a["bones"].contains(ear) || !a["bones"][ear].contains("rotate")) continue;
            for (json& key : a["bones"][ear]["rotate"]) key["value"] = key["value"].get<float>() * swing;
        }
}

}  // namespace

nlohmann::json CharacterAnimations(const CharacterLook& look) {
    json anims = json::array();
    for (json part : {Idles(), Brushes(), Grows(), Scissors(), Colors(), Stylings(), Dryers(), Poses(), Thanks()})
        for (json& a : part) anims.push_back(std::move(a));
    SwingEars(anims, look.ears.swing);
    return anims;
}

}  // namespace content
