/*
 * Builds Abby's skeleton as one JSON document: bones, slots, skins and animation clips, dumped to
 * text by AbbySkeletonJson. Names tie the sections together: a slot names its bone and starting
 * picture, a skin maps slot and picture names to "Abby/..." sprites, and the clips name bones,
 * slots and pictures, so a rename has to be made in each place. The clothes are added once bones,
 * slots and skins exist. RegisterAbbySkeleton paints the sprites first and then registers the
 * builder function under kAbbySkeleton.
 */
#include "content/characters/AbbySkeleton.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/characters/AbbyArt.h"
#include "content/characters/AbbyClothes.h"
#include "content/characters/AbbyTuning.h"
#include "content/templates/SkeletonDoc.h"

namespace content {
namespace {
namespace t = abby_tuning;
using json = nlohmann::json;

// Abby's animations name her bones and slots; arms and ears move in mirrored pairs.
class Anim : public AnimJson {
public:
    using AnimJson::AnimJson;
    // The base builder's calls give back an AnimJson, which knows nothing of Arms, Ears or Eyes.
    // Wrapping them returns the chain to Anim, so shared and Abby-only calls can be mixed in any
    // order.
    Anim& Rotate(const char* bone, std::initializer_list<BoneKey> k) { return Self(AnimJson::Rotate(bone, k)); }
    Anim& Move(const char* bone, std::initializer_list<BoneKey> k) { return Self(AnimJson::Move(bone, k)); }
    Anim& Scale(const char* bone, std::initializer_list<BoneKey> k) { return Self(AnimJson::Scale(bone, k)); }
    // Positive turns the right arm (and the left, mirrored) outward and up.
    Anim& Arms(std::initializer_list<BoneKey> k) { return Self(RotateMirrored("armR", "armL", k)); }
    // Positive leans the left ear outward (and the right, mirrored).
    Anim& Ears(std::initializer_list<BoneKey> k) { return Self(RotateMirrored("earL", "earR", k)); }
    Anim& Slot(const char* slot, std::initializer_list<PictureKey> k) { return Self(Picture(slot, k)); }
    // Writes the same keys to both eye slots. A wink has to go through Slot with one eye, as
    // Pose_02 does.
    Anim& Eyes(std::initializer_list<PictureKey> k) { return Slot("EyeL", k).Slot("EyeR", k); }
    Anim& Mouth(std::initializer_list<PictureKey> k) { return Slot("Mouth", k); }

private:
    // The argument is there only so the base call can run in place; what comes back is this object
    // as an Anim.
    Anim& Self(AnimJson&) { return *this; }
};

// The position and rotation are relative to the parent bone, and a null parent marks the root.
json Bone(const char* name, const char* parent, float x, float y, float rotation = 0) {
    return BoneJson(name, parent, x, y, rotation);
}
// The attachment is the picture shown until a clip swaps it, and it has to exist under this slot
// in the skin.
json Slot(const char* name, const char* bone, const char* attachment, int order) {
    return SlotJson(name, bone, attachment, order);
}

// Adds the same "Abby/" prefix that the art uses when it stores the sprites, so "ear" finds
// "Abby/ear". A scaleX of -1 mirrors the picture.
json Region(const char* sprite, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1) {
    return RegionJson(std::string("Abby/") + sprite, x, y, scaleX, scaleY);
}

// Lists parents before their children. Left is negative x and a positive rotation turns
// counter-clockwise, so the paired arms and ears take opposite signs. Offsets count from the
// parent: the head sits at kHeadY - kNeckY above the neck, which puts it at kHeadY above the root.
// A hand is 1.18 below its shoulder, while the painted limb ends (0.9 - 0.06) * 1.5 = 1.26 below
// it, so the paw covers the tip.
json Bones() {
    const float r = t::kHeadRadius;
    return json::array({
        Bone("root", nullptr, 0, 0),
        Bone("body", "root", 0, t::kBodyY),
        Bone("tail", "body", 1.05f, -0.95f),
        Bone("armL", "body", -1.0f, 0.72f, -t::kArmRest),
        Bone("armR", "body", 1.0f, 0.72f, t::kArmRest),
        Bone("handL", "armL", 0, -1.18f),
        Bone("handR", "armR", 0, -1.18f),
        // The head hangs from the root, so squashing the body never stretches it (or the hair).
        Bone("neck", "root", 0, t::kNeckY),
        Bone("head", "neck", 0, t::kHeadY - t::kNeckY),
        Bone("skull", "head", 0, 0),
        Bone("earL", "head", -t::kEarX * r, t::kEarY * r, t::kEarLean),
        Bone("earR", "head", t::kEarX * r, t::kEarY * r, -t::kEarLean),
        Bone("eyeL", "head", -t::kEyeX * r, t::kEyeY * r),
        Bone("eyeR", "head", t::kEyeX * r, t::kEyeY * r),
        Bone("mouth", "head", 0, t::kMouthY * r),
    });
}

// Paired slots share one picture name and one order value, so either side can take the same keys.
// HeadFur hangs from the skull and FaceMarks from the head; the two bones coincide at rest, which
// keeps the face centred on the fur.
json Slots() {
    return json::array({
        Slot("EarL", "earL", "ear", t::kEarOrder), Slot("EarR", "earR", "ear", t::kEarOrder),
        Slot("Tail", "tail", "tail", t::kTailOrder), Slot("Body", "body", "body", t::kBodyOrder),
        Slot("ArmL", "armL", "arm", t::kArmOrder), Slot("ArmR", "armR", "arm", t::kArmOrder),
        Slot("HeadFur", "skull", "head", t::kHeadOrder), Slot("FaceMarks", "head", "face", t::kFaceOrder),
        Slot("EyeL", "eyeL", "eyeOpen", t::kFeatureOrder), Slot("EyeR", "eyeR", "eyeOpen", t::kFeatureOrder),
        Slot("Mouth", "mouth", "mouthSmile", t::kFeatureOrder), Slot("NoseTip", "head", "nose", t::kNoseOrder),
        Slot("HandL", "handL", "hand", t::kHandOrder), Slot("HandR", "handR", "hand", t::kHandOrder),
    });
}

json Skins() {
    // The JSON library reads a brace list of pairs that start with a string as an object, so this
    // is an object with two keys and not an array.
    json base = {{"name", "abby"}, {"attachments", json::object()}};
    // A reference into base, so the lines below fill the skin in place. Indexing a slot that is
    // not there yet creates it.
    json& a = base["attachments"];
    a["EarL"]["ear"] = Region("ear");
    // The right ear and arm reuse the left picture, flipped by scaleX = -1, so one painting serves
    // both sides.
    a["EarR"]["ear"] = Region("ear", 0, 0, -1, 1);
    a["Tail"]["tail"] = Region("tail");
    a["Body"]["body"] = Region("body");
    a["ArmL"]["arm"] = Region("arm");
    a["ArmR"]["arm"] = Region("arm", 0, 0, -1, 1);
    a["HeadFur"]["head"] = Region("head");
    a["FaceMarks"]["face"] = Region("face");
    // Both eyes need all four pictures, because Eyes sends the same names to each slot.
    for (const char* eye : {"EyeL", "EyeR"})
        for (const char* pic : {"eyeOpen", "eyeWide", "eyeClosed", "eyeHappy"}) a[eye][pic] = Region(pic);
    for (const char* pic : {"mouthSmile", "mouthOpen", "mouthO"}) a["Mouth"][pic] = Region(pic);
    // The nose has no bone of its own: it is offset inside the head's space and moves only with
    // the head. The offset uses kNoseY times the head radius, the same height the whiskers are
    // painted around.
    a["NoseTip"]["nose"] = Region("nose", 0, t::kNoseY * t::kHeadRadius);
    for (const char* hand : {"HandL", "HandR"}) a[hand]["hand"] = Region("hand");
    // Hand skins for held items: an open paw and a closed one.
    json empty = {{"name", "handEmpty"}, {"attachments", json::object()}};
    // The hand skins reuse the slot and picture names of the base skin, so changing the skin
    // changes the paw with no change to slots or clips.
    json fist = {{"name", "handFist"}, {"attachments", json::object()}};
    for (const char* hand : {"HandL", "HandR"}) {
        // The open paw is the same painting slightly enlarged: 0.7 * 1.08 = 0.756 units wide.
        empty["attachments"][hand]["hand"] = Region("hand", 0, 0, 1.08f, 1.08f);
        // The fist is the same painting shrunk to about 0.60 by 0.56 units and raised by 0.03.
        fist["attachments"][hand]["hand"] = Region("hand", 0, 0.03f, 0.86f, 0.8f);
    }
    return json::array({base, empty, fist});
}

// Resting: a slow breath, a small sway of the head, ears and tail, one blink.
json Idles() {
    // A key starts with its time; Rotate adds an angle, Move and Scale an x and y, picture tracks
    // a name. Values are offsets from the resting pose, so 0, or 1 for scale, means at rest. Each
    // bone track here starts and ends at rest, with the last key on the clip's length, so clips
    // can follow one another without a jump. A picture stays until the next key: in Idle_01 the
    // eyes close at 1.6 and open at 1.72. A hop moves the root, which carries body and head
    // together.
    json list = json::array();
    list.push_back(Anim("Idle_01", 2.0f)
                       .Scale("body", {{0, 1, 1}, {1.0f, 1.015f, 1.03f}, {2.0f, 1, 1}})
                       .Rotate("neck", {{0, 0}, {1.0f, 2}, {2.0f, 0}})
                       .Ears({{0, 0}, {1.0f, -3}, {2.0f, 0}})
                       .Rotate("tail", {{0, 0}, {1.0f, 8}, {2.0f, 0}})
                       .Eyes({{0, "eyeOpen"}, {1.6f, "eyeClosed"}, {1.72f, "eyeOpen"}})
                       .Take());
    // An ear wiggle.
    list.push_back(Anim("Idle_02", 1.2f)
                       .Rotate("earL", {{0, 0}, {0.2f, 18}, {0.4f, -6}, {0.6f, 14}, {0.8f, -4}, {1.2f, 0}})
                       .Rotate("earR", {{0, 0}, {0.3f, -16}, {0.5f, 6}, {0.7f, -12}, {0.9f, 4}, {1.2f, 0}})
                       .Take());
    // Looking around: left, then right.
    list.push_back(Anim("Idle_03", 2.0f)
                       .Rotate("neck", {{0, 0}, {0.4f, 9}, {0.9f, 9}, {1.3f, -9}, {1.7f, -9}, {2.0f, 0}})
                       .Move("eyeL", {{0, 0, 0}, {0.4f, -0.08f, 0}, {0.9f, -0.08f, 0}, {1.3f, 0.08f, 0}, {1.7f, 0.08f, 0}, {2.0f, 0, 0}})
                       .Move("eyeR", {{0, 0, 0}, {0.4f, -0.08f, 0}, {0.9f, -0.08f, 0}, {1.3f, 0.08f, 0}, {1.7f, 0.08f, 0}, {2.0f, 0, 0}})
                       .Take());
    // A yawn: head back, mouth round, eyes shut, arms up a little.
    list.push_back(Anim("Idle_04", 2.0f)
                       .Move("head", {{0, 0, 0}, {0.6f, 0, 0.12f}, {1.4f, 0, 0.12f}, {2.0f, 0, 0}})
                       .Rotate("neck", {{0, 0}, {0.6f, -4}, {1.4f, -4}, {2.0f, 0}})
                       .Arms({{0, 0}, {0.6f, 35}, {1.4f, 35}, {2.0f, 0}})
                       .Eyes({{0, "eyeOpen"}, {0.4f, "eyeClosed"}, {1.6f, "eyeOpen"}})
                       .Mouth({{0, "mouthSmile"}, {0.4f, "mouthO"}, {1.6f, "mouthSmile"}})
                       .Take());
    // Two little hops.
    list.push_back(Anim("Idle_05", 1.0f)
                       .Move("root", {{0, 0, 0}, {0.25f, 0, 0.32f}, {0.5f, 0, 0}, {0.75f, 0, 0.32f}, {1.0f, 0, 0}})
                       .Scale("body", {{0, 1, 1}, {0.12f, 0.97f, 1.05f}, {0.45f, 1.04f, 0.94f}, {0.62f, 0.97f, 1.05f}, {0.95f, 1.04f, 0.94f}, {1.0f, 1, 1}})
                       .Ears({{0, 0}, {0.25f, -10}, {0.5f, 6}, {0.75f, -10}, {1.0f, 0}})
                       .Eyes({{0, "eyeHappy"}, {0.95f, "eyeOpen"}})
                       .Take());
    // A tail wag with a hip sway.
    list.push_back(Anim("Idle_06", 1.2f)
                       .Rotate("body", {{0, 0}, {0.3f, 4}, {0.6f, -4}, {0.9f, 4}, {1.2f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, -5}, {0.6f, 5}, {0.9f, -5}, {1.2f, 0}})
                       .Rotate("tail", {{0, 0}, {0.15f, 30}, {0.45f, -30}, {0.75f, 30}, {1.05f, -30}, {1.2f, 0}})
                       .Take());
    // A wave with the right paw.
    list.push_back(Anim("Idle_07", 1.6f)
                       .Rotate("armR", {{0, 0}, {0.3f, 125}, {0.5f, 105}, {0.7f, 130}, {0.9f, 105}, {1.1f, 130}, {1.6f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, -6}, {1.3f, -6}, {1.6f, 0}})
                       .Mouth({{0, "mouthSmile"}, {0.3f, "mouthOpen"}, {1.3f, "mouthSmile"}})
                       .Take());
    // A head tilt with a double blink.
    list.push_back(Anim("Idle_08", 1.0f)
                       .Rotate("neck", {{0, 0}, {0.3f, 12}, {0.7f, 12}, {1.0f, 0}})
                       .Eyes({{0, "eyeOpen"}, {0.3f, "eyeClosed"}, {0.38f, "eyeOpen"}, {0.5f, "eyeClosed"}, {0.58f, "eyeOpen"}})
                       .Take());
    // A big stretch, arms high.
    list.push_back(Anim("Idle_09", 1.8f)
                       .Arms({{0, 0}, {0.6f, 135}, {1.2f, 135}, {1.8f, 0}})
                       .Scale("body", {{0, 1, 1}, {0.6f, 0.97f, 1.06f}, {1.2f, 0.97f, 1.06f}, {1.8f, 1, 1}})
                       .Move("head", {{0, 0, 0}, {0.6f, 0, 0.15f}, {1.2f, 0, 0.15f}, {1.8f, 0, 0}})
                       .Eyes({{0, "eyeOpen"}, {0.5f, "eyeClosed"}, {1.3f, "eyeOpen"}})
                       .Take());
    // Humming along: a happy sway.
    list.push_back(Anim("Idle_10", 2.0f)
                       .Rotate("neck", {{0, 0}, {0.5f, 7}, {1.0f, -7}, {1.5f, 7}, {2.0f, 0}})
                       .Rotate("body", {{0, 0}, {0.5f, -2}, {1.0f, 2}, {1.5f, -2}, {2.0f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.9f, "eyeOpen"}})
                       .Take());
    return list;
}

// Brushing tickles: giggles.
json Brushes() {
    // Negative Arms values swing the arms inward. At -150, leaving the resting angle aside, a paw
    // 1.18 below the shoulder goes to 1.18 * sin 150 = 0.59 inward and 1.02 above it, which brings
    // both paws up in front of the face. The happy eyes and open mouth switch back shortly before
    // a clip ends, so its last moment already shows the resting face.
    json list = json::array();
    list.push_back(Anim("Brush_01", 1.2f)
                       .Rotate("neck", {{0, 0}, {0.15f, 6}, {0.3f, -5}, {0.45f, 6}, {0.6f, -5}, {0.75f, 5}, {1.2f, 0}})
                       .Scale("body", {{0, 1, 1}, {0.15f, 1.02f, 0.97f}, {0.3f, 1, 1.02f}, {0.45f, 1.02f, 0.97f}, {0.6f, 1, 1.02f}, {1.2f, 1, 1}})
                       .Eyes({{0, "eyeHappy"}, {1.1f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.0f, "mouthSmile"}})
                       .Take());
    // A giggle behind both paws.
    list.push_back(Anim("Brush_02", 1.4f)
                       .Arms({{0, 0}, {0.3f, -150}, {1.1f, -150}, {1.4f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, -4}, {0.5f, 4}, {0.7f, -4}, {0.9f, 4}, {1.4f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.3f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.2f, "mouthSmile"}})
                       .Take());
    // The ears flop with pleasure.
    list.push_back(Anim("Brush_03", 1.2f)
                       .Ears({{0, 0}, {0.3f, 28}, {0.9f, 28}, {1.2f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, 10}, {0.9f, 10}, {1.2f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.1f, "eyeOpen"}})
                       .Take());
    return list;
}

// Surprise: wide eyes, round mouth, ears straight up, a jump.
json Grows() {
    json list = json::array();
    for (int i = 0; i < 3; ++i) {
        // The three clips jump higher in turn: 0.18, 0.28 and 0.38.
        const float jump = 0.18f + 0.1f * static_cast<float>(i);
        // Clip 01 keeps the head straight, 02 tilts it by 10 and 03 by -10.
        const float tilt = i == 1 ? 10.0f : i == 2 ? -10.0f : 0.0f;
        // An ear turn of -kEarLean cancels the lean set in Bones, so both ears stand upright, and
        // the 1.15 stretch grows them from their base. They hold until 0.9, well after the landing
        // at 0.45. The name joins "_0" and i + 1, which gives two digits only up to nine clips.
        list.push_back(Anim("HairGrow_0" + std::to_string(i + 1), 1.2f)
                           .Move("root", {{0, 0, 0}, {0.2f, 0, jump}, {0.45f, 0, 0}, {1.2f, 0, 0}})
                           .Ears({{0, 0}, {0.2f, -t::kEarLean}, {0.9f, -t::kEarLean}, {1.2f, 0}})
                           .Scale("earL", {{0, 1, 1}, {0.2f, 1, 1.15f}, {0.9f, 1, 1.15f}, {1.2f, 1, 1}})
                           .Scale("earR", {{0, 1, 1}, {0.2f, 1, 1.15f}, {0.9f, 1, 1.15f}, {1.2f, 1, 1}})
                           .Rotate("neck", {{0, 0}, {0.3f, tilt}, {0.9f, tilt}, {1.2f, 0}})
                           .Arms({{0, 0}, {0.2f, 45}, {0.9f, 45}, {1.2f, 0}})
                           .Eyes({{0, "eyeWide"}, {1.0f, "eyeOpen"}})
                           .Mouth({{0, "mouthO"}, {1.0f, "mouthSmile"}})
                           .Take());
    }
    return list;
}

// A snip close by: a flinch, eyes shut, shoulders up, then relief.
json Scissors() {
    json list = json::array();
    for (int i = 0; i < 3; ++i) {
        // Leans by -10, then 10, then not at all, so the third clip only ducks straight down.
        const float lean = i == 0 ? -10.0f : i == 1 ? 10.0f : 0.0f;
        // The flinch is reached within 0.1, held until 0.6 and released slowly by 1.0. The eyes
        // are shut from the first key, before the bones have moved, and the face relaxes at 0.7
        // while the body is still rising.
        list.push_back(Anim("Scissors_0" + std::to_string(i + 1), 1.0f)
                           .Rotate("neck", {{0, 0}, {0.1f, lean}, {0.6f, lean}, {1.0f, 0}})
                           .Move("head", {{0, 0, 0}, {0.1f, 0, -0.14f}, {0.6f, 0, -0.14f}, {1.0f, 0, 0}})
                           .Arms({{0, 0}, {0.1f, -25}, {0.6f, -25}, {1.0f, 0}})
                           .Scale("body", {{0, 1, 1}, {0.1f, 1.03f, 0.95f}, {0.6f, 1.03f, 0.95f}, {1.0f, 1, 1}})
                           .Ears({{0, 0}, {0.1f, 22}, {0.6f, 22}, {1.0f, 0}})
                           .Eyes({{0, "eyeClosed"}, {0.7f, "eyeOpen"}})
                           .Mouth({{0, "mouthO"}, {0.7f, "mouthSmile"}})
                           .Take());
    }
    return list;
}

// New colours: claps and delight.
json Colors() {
    json list = json::array();
    for (int i = 0; i < 3; ++i) {
        // The third clip claps higher than the other two.
        const float a = i == 2 ? 120.0f : 80.0f;
        // The claps alternate between -a and -a + 25. With a = 80 the arms go -80, -55, -80, -55,
        // -80, so the paws meet three times, at 0.2, 0.5 and 0.8. Only the second clip hops, and
        // only the first tilts the head the positive way.
        list.push_back(Anim("Colors_0" + std::to_string(i + 1), 1.4f)
                           .Arms({{0, 0}, {0.2f, -a}, {0.35f, -a + 25}, {0.5f, -a}, {0.65f, -a + 25}, {0.8f, -a}, {1.4f, 0}})
                           .Move("root", {{0, 0, 0}, {0.35f, 0, i == 1 ? 0.25f : 0.0f}, {0.7f, 0, 0}, {1.4f, 0, 0}})
                           .Rotate("neck", {{0, 0}, {0.3f, i == 0 ? 6.0f : -6.0f}, {1.1f, i == 0 ? 6.0f : -6.0f}, {1.4f, 0}})
                           .Eyes({{0, "eyeHappy"}, {1.3f, "eyeOpen"}})
                           .Mouth({{0, "mouthOpen"}, {1.2f, "mouthSmile"}})
                           .Take());
    }
    return list;
}

// A styled look: looking up at the hair, pleased.
json Stylings() {
    json list = json::array();
    for (int i = 0; i < 3; ++i) {
        // Gives 1, -1 and 1 for the three clips and mirrors the head tilt, the glance and the
        // choice of arm.
        const float side = i == 1 ? -1.0f : 1.0f;
        // The single arm goes through Rotate, which does not mirror, so the sign is written out:
        // 125 lifts the right arm outward and -125 does the same for the left. Both eyes take
        // equal offsets, up by 0.09 and 0.03 to the side, so the gaze stays parallel.
        list.push_back(Anim("Styling_0" + std::to_string(i + 1), 1.5f)
                           .Rotate("neck", {{0, 0}, {0.4f, 8 * side}, {1.1f, 8 * side}, {1.5f, 0}})
                           .Move("eyeL", {{0, 0, 0}, {0.4f, 0.03f * side, 0.09f}, {1.1f, 0.03f * side, 0.09f}, {1.5f, 0, 0}})
                           .Move("eyeR", {{0, 0, 0}, {0.4f, 0.03f * side, 0.09f}, {1.1f, 0.03f * side, 0.09f}, {1.5f, 0, 0}})
                           .Rotate(side > 0 ? "armR" : "armL", {{0, 0}, {0.4f, 125 * side}, {1.1f, 125 * side}, {1.5f, 0}})
                           .Eyes({{0, "eyeOpen"}, {1.0f, "eyeHappy"}, {1.4f, "eyeOpen"}})
                           .Mouth({{0, "mouthSmile"}, {0.5f, "mouthOpen"}, {1.3f, "mouthSmile"}})
                           .Take());
    }
    return list;
}

// The dryer blows: lean away from it (01 from the left, 02 from the right, 03 from above), ears
// blown back, squinting; loops while the dryer is held.
json Dryers() {
    json list = json::array();
    // A negative lean tips the head to the right, away from air coming from the left.
    const float leans[] = {-10, 10, 0};
    for (int i = 0; i < 3; ++i) {
        const float lean = leans[i];
        // The first and last keys are equal but not at rest, which lets the clip repeat without a
        // jump. The lean is added to both ears with the same sign, so Ears, which mirrors, would
        // not do. With lean = -10 the left ear flutters between 20 and 32 and the right between
        // -40 and -52. The slightly different peaks keep them from moving as exact mirrors. A lone
        // picture key at 0 holds for the whole loop.
        list.push_back(Anim("HairDryer_0" + std::to_string(i + 1), 0.8f)
                           .Rotate("neck", {{0, lean}, {0.2f, lean + 2}, {0.4f, lean - 2}, {0.6f, lean + 2}, {0.8f, lean}})
                           .Move("head", {{0, 0, i == 2 ? -0.1f : 0.0f}, {0.8f, 0, i == 2 ? -0.1f : 0.0f}})
                           .Rotate("earL", {{0, 30 + lean}, {0.2f, 40 + lean}, {0.4f, 30 + lean}, {0.6f, 42 + lean}, {0.8f, 30 + lean}})
                           .Rotate("earR", {{0, -30 + lean}, {0.2f, -42 + lean}, {0.4f, -30 + lean}, {0.6f, -40 + lean}, {0.8f, -30 + lean}})
                           .Eyes({{0, "eyeClosed"}})
                           .Mouth({{0, "mouthOpen"}})
                           .Take());
    }
    return list;
}

json Poses() {
    // The poses are reached at 0.3, and apart from the hop in Pose_03 the bones hold until 1.3 and
    // return by 1.6. There is no mirrored helper for the hands, so Pose_01 writes 60 and -60
    // itself; with the arm at 40, the right paw ends up turned by 40 - 60 = -20. Its body and neck
    // tilts are independent, because the neck hangs from the root and not from the body.
    json list = json::array();
    // Paws on hips, head tilted.
    list.push_back(Anim("Pose_01", 1.6f)
                       .Arms({{0, 0}, {0.3f, 40}, {1.3f, 40}, {1.6f, 0}})
                       .Rotate("handL", {{0, 0}, {0.3f, 60}, {1.3f, 60}, {1.6f, 0}})
                       .Rotate("handR", {{0, 0}, {0.3f, -60}, {1.3f, -60}, {1.6f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, 12}, {1.3f, 12}, {1.6f, 0}})
                       .Rotate("body", {{0, 0}, {0.3f, -4}, {1.3f, -4}, {1.6f, 0}})
                       .Take());
    // A wink and a paw high.
    list.push_back(Anim("Pose_02", 1.6f)
                       .Rotate("armR", {{0, 0}, {0.3f, 125}, {1.3f, 125}, {1.6f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, -8}, {1.3f, -8}, {1.6f, 0}})
                       .Slot("EyeR", {{0, "eyeOpen"}, {0.3f, "eyeHappy"}, {1.3f, "eyeOpen"}})
                       .Mouth({{0, "mouthSmile"}, {0.3f, "mouthOpen"}, {1.3f, "mouthSmile"}})
                       .Take());
    // Ta-da: both arms up with a hop.
    list.push_back(Anim("Pose_03", 1.6f)
                       .Arms({{0, 0}, {0.3f, 130}, {1.3f, 130}, {1.6f, 0}})
                       .Move("root", {{0, 0, 0}, {0.3f, 0, 0.3f}, {0.55f, 0, 0}, {1.6f, 0, 0}})
                       .Ears({{0, 0}, {0.3f, -8}, {1.3f, -8}, {1.6f, 0}})
                       .Eyes({{0, "eyeHappy"}, {1.4f, "eyeOpen"}})
                       .Mouth({{0, "mouthOpen"}, {1.4f, "mouthSmile"}})
                       .Take());
    // Thinking cute: paw at the chin, head to the side.
    list.push_back(Anim("Pose_04", 1.6f)
                       .Rotate("armL", {{0, 0}, {0.3f, -135}, {1.3f, -135}, {1.6f, 0}})
                       .Rotate("neck", {{0, 0}, {0.3f, -14}, {1.3f, -14}, {1.6f, 0}})
                       .Move("eyeL", {{0, 0, 0}, {0.3f, 0.05f, 0.06f}, {1.3f, 0.05f, 0.06f}, {1.6f, 0, 0}})
                       .Move("eyeR", {{0, 0, 0}, {0.3f, 0.05f, 0.06f}, {1.3f, 0.05f, 0.06f}, {1.6f, 0, 0}})
                       .Take());
    return list;
}

json Thanks() {
    // The bow is a drop and not a turn: the neck goes down by 0.35 and takes the head, ears and
    // face along, while the body squashes to 0.93 of its height. Unlike the other reactions, these
    // clips keep the happy face to the end, so whatever plays next has to set its own eyes and
    // mouth. ThankYou_02 claps three times between -100 and -75, then hops from 0.9 to 1.35.
    json list = json::array();
    // A bow.
    list.push_back(Anim("ThankYou_01", 1.6f)
                       .Rotate("neck", {{0, 0}, {0.4f, 0}, {1.2f, 0}, {1.6f, 0}})
                       .Move("neck", {{0, 0, 0}, {0.4f, 0, -0.35f}, {0.9f, 0, -0.35f}, {1.3f, 0, 0}, {1.6f, 0, 0}})
                       .Scale("body", {{0, 1, 1}, {0.4f, 1.04f, 0.93f}, {0.9f, 1.04f, 0.93f}, {1.3f, 1, 1}, {1.6f, 1, 1}})
                       .Arms({{0, 0}, {0.4f, -30}, {0.9f, -30}, {1.3f, 0}, {1.6f, 0}})
                       .Eyes({{0, "eyeClosed"}, {1.0f, "eyeHappy"}})
                       .Mouth({{0, "mouthSmile"}, {1.0f, "mouthOpen"}})
                       .Take());
    // Happy claps with a hop.
    list.push_back(Anim("ThankYou_02", 1.6f)
                       .Arms({{0, 0}, {0.2f, -100}, {0.35f, -75}, {0.5f, -100}, {0.65f, -75}, {0.8f, -100}, {1.6f, 0}})
                       .Move("root", {{0, 0, 0}, {0.9f, 0, 0}, {1.1f, 0, 0.3f}, {1.35f, 0, 0}, {1.6f, 0, 0}})
                       .Eyes({{0, "eyeHappy"}})
                       .Mouth({{0, "mouthOpen"}})
                       .Take());
    return list;
}

}  // namespace

// Puts the whole document together afresh on each call and keeps no state between calls.
std::string AbbySkeletonJson() {
    json doc;
    doc["bones"] = Bones();
    doc["slots"] = Slots();
    doc["skins"] = Skins();
    // Has to follow the slots and skins, since it adds to both.
    AddAbbyClothes(doc);
    // The reference stays valid through the loop because nothing else is added to the document
    // meanwhile.
    json& anims = doc["animations"] = json::array();
    // Flattens the nine groups into one array of 34 clips, in the order of the calls. Elements of
    // a brace list are const, so each group is copied into part first, and its clips can then be
    // moved out of that copy. With the groups gone, a clip is known only by its name, so names
    // must be unique across them.
    for (json part : {Idles(), Brushes(), Grows(), Scissors(), Colors(), Stylings(), Dryers(), Poses(), Thanks()})
        for (json& a : part) anims.push_back(std::move(a));
    return doc.dump();
}

// Paints the parts first, so the sprites named by the base and hand skins exist before the
// document is registered. A repeated call does not paint again, as RegisterAbbyArt returns early.
// The clothes' pictures are not painted here; they have their own RegisterAbbyClothesArt.
void RegisterAbbySkeleton() {
    RegisterAbbyArt();
    // Passes the builder function itself and not its text, so no JSON is built on this line.
    RegisterSkeletonDoc(kAbbySkeleton, AbbySkeletonJson);
}

}  // namespace content
