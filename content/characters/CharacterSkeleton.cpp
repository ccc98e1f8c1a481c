/*
 * Turns a character's look into one skeleton JSON document with bones, slots, skins and
 * animations. CharacterSkeletonJson has her parts and clothes painted first, then builds the four
 * sections, which refer to each other by plain strings: a slot names its bone and starting
 * attachment, and a skin files a picture under the same slot and attachment names. A name changed
 * in one section therefore has to change in the others. Bone places and clothes scales come from
 * her measurements, so one set of costume pictures fits bodies of different sizes.
 */
#include "content/characters/CharacterSkeleton.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "content/characters/CharacterAnimations.h"
#include "content/characters/CharacterClothes.h"
#include "content/characters/CharacterLook.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/ClothesArt.h"
#include "content/templates/SkeletonDoc.h"
#include "src/decor/Clothes.h"

namespace content {
namespace {
namespace t = character_tuning;
using json = nlohmann::json;
using L = CharacterLook;
using hairsalon::Clothes;

// A neck pushes the body down instead of the head up: with a neck of 1 the body bone sits 1 unit
// below body.y, while the head stays at head.y.
float BodyBoneY(const L& l) { return l.body.y - l.body.neck; }

// Places are local to the parent bone, and parents come before their children in the list. Left
// and right bones mirror both x and lean.
json Bones(const L& l) {
    const float r = l.head.radius, w = l.body.width, h = l.body.height;
    // Negative because the hand lies down the arm from the shoulder: an arm 1.5 long puts it at
    // -1.185.
    const float hand = -t::kHandAt * l.body.armLength;
    // The neck bone is lowered by kNeckBelowHead and the head raised by the same amount inside it,
    // so the head's centre lands exactly on head.y while a turn of the neck swings it about the
    // lower pivot.
    json bones = json::array({
        BoneJson("root", nullptr, 0, 0),
        BoneJson("body", "root", 0, BodyBoneY(l)),
        BoneJson("tail", "body", 0.34f * w, -0.28f * h),
        BoneJson("armL", "body", -t::kShoulderX * w, t::kShoulderY * h, -t::kArmRest),
        BoneJson("armR", "body", t::kShoulderX * w, t::kShoulderY * h, t::kArmRest),
        BoneJson("handL", "armL", 0, hand),
        BoneJson("handR", "armR", 0, hand),
        // The head hangs from the root, so squashing the body never stretches it (or the hair).
        BoneJson("neck", "root", 0, l.head.y - t::kNeckBelowHead),
        BoneJson("head", "neck", 0, t::kNeckBelowHead),
        BoneJson("skull", "head", 0, 0),
        BoneJson("earL", "head", -l.ears.x * r, l.ears.y * r, l.ears.lean),
        BoneJson("earR", "head", l.ears.x * r, l.ears.y * r, -l.ears.lean),
        BoneJson("hornL", "head", -0.32f * r, 0.78f * r * l.head.squash, 12),
        BoneJson("hornR", "head", 0.32f * r, 0.78f * r * l.head.squash, -12),
        BoneJson("eyeL", "head", -l.face.eyeX * r, l.face.eyeY * r),
        BoneJson("eyeR", "head", l.face.eyeX * r, l.face.eyeY * r),
        BoneJson("mouth", "head", 0, l.face.mouthY * r),
    });
    return bones;
}

// Every slot some skin of hers fills (no horns on a bunny, no neck but the giraffe's).
json Slots(const L& l) {
    // Slot name, bone, starting attachment, draw order. The attachment is a key that the skins
    // resolve to a picture, so both arms can share "arm". The Neck slot rides on the body bone,
    // not on the neck bone.
    const std::tuple<const char*, const char*, const char*, int> slots[] = {
        {"EarL", "earL", "ear", t::kEarOrder},         {"EarR", "earR", "ear", t::kEarOrder},
        {"HornL", "hornL", "horn", t::kEarOrder},      {"HornR", "hornR", "horn", t::kEarOrder},
        {"Tail", "tail", "tail", t::kTailOrder},       {"Neck", "body", "neck", t::kNeckOrder},
        {"Body", "body", "body", t::kBodyOrder},       {"Outfit", "body", "outfit", t::kOutfitOrder},
        {"ArmL", "armL", "arm", t::kArmOrder},         {"ArmR", "armR", "arm", t::kArmOrder},
        {"SleeveL", "armL", "sleeve", t::kSleeveOrder}, {"SleeveR", "armR", "sleeve", t::kSleeveOrder},
        {"HeadFur", "skull", "head", t::kHeadOrder},   {"FaceMarks", "head", "face", t::kFaceOrder},
        {"EyeL", "eyeL", "eyeOpen", t::kFeatureOrder}, {"EyeR", "eyeR", "eyeOpen", t::kFeatureOrder},
        {"Mouth", "mouth", "mouthSmile", t::kFeatureOrder}, {"NoseTip", "head", "nose", t::kNoseOrder},
        {"HandL", "handL", "hand", t::kHandOrder},     {"HandR", "handR", "hand", t::kHandOrder},
        {"Item", "handR", "item", t::kItemOrder},      {"Hat", "skull", "hat", t::kHatOrder},
        {"Grip", "handR", "grip", t::kGripOrder},
    };
    json list = json::array();
    for (auto [name, bone, attachment, order] : slots) {
        // The tests below are the reverse of those in BaseSkin, so a slot and its picture are left
        // out together. The "Horn" prefix covers both HornL and HornR.
        const std::string_view n = name;
        if ((n.starts_with("Horn") && l.horns == L::Horns::None) || (n == "Tail" && l.body.tail == L::Tail::None) ||
            (n == "Neck" && l.body.neck <= 0))
            continue;
        list.push_back(SlotJson(name, bone, attachment, order));
    }
    return list;
}

// An empty skin; callers fill attachments as slot name, then attachment name, then region.
json Skin(const std::string& name) { return {{"name", name}, {"attachments", json::object()}}; }

// A costume's outfit, sleeves and headwear, fitted to her body, arms and head.
void Dress(json& a, const L& l, const std::string& stem, bool hat) {
    // The shared costumes are painted for a body 3.1 by 3.4, so a body 3.72 wide stretches them by
    // 1.2 across. Everyday clothes go through the same scales because PaintOutfit paints them at
    // that size too.
    const float sx = l.body.width / t::kClothesBodyWidth, sy = l.body.height / t::kClothesBodyHeight;
    const float arm = l.body.armLength / t::kClothesArmLength;
    a["Outfit"]["outfit"] = RegionJson(stem + "/body", 0, 0, sx, sy);
    // One sleeve picture serves both arms: the right one is mirrored by a scale of -1, and just
    // the length is fitted to the arm.
    a["SleeveL"]["sleeve"] = RegionJson(stem + "/sleeve", 0, 0, 1, arm);
    a["SleeveR"]["sleeve"] = RegionJson(stem + "/sleeve", 0, 0, -1, arm);
    // PaintOutfit keeps no hat picture for an outfit without one, so the region must not be named
    // either.
    if (!hat) return;
    const float head = l.head.radius / t::kClothesHeadRadius;
    // The hat sits at 0.8 of the head's squashed half height: radius 1.5 with squash 1 puts it 1.2
    // above the head's centre.
    a["Hat"]["hat"] = RegionJson(stem + "/hat", 0, l.head.radius * l.head.squash * 0.8f, head, head);
}

// Builds the skin with her own painted parts and her everyday clothes, filed under the slots
// listed in Slots. Right-hand ear, horn and arm reuse the left picture mirrored.
json BaseSkin(const L& l, const std::string& name) {
    json skin = Skin(name);
    json& a = skin["attachments"];
    auto part = [&](const char* p) { return PartName(l, p); };
    a["EarL"]["ear"] = RegionJson(part("ear"));
    a["EarR"]["ear"] = RegionJson(part("ear"), 0, 0, -1, 1);
    if (l.horns != L::Horns::None) {
        a["HornL"]["horn"] = RegionJson(part("horn"));
        a["HornR"]["horn"] = RegionJson(part("horn"), 0, 0, -1, 1);
    }
    if (l.body.tail != L::Tail::None) a["Tail"]["tail"] = RegionJson(part("tail"));
    // The neck is attached 0.35 below half the body's height, so its root is hidden by the body,
    // which draws over it (order 55 against 54).
    if (l.body.neck > 0) a["Neck"]["neck"] = RegionJson(part("neck"), 0, l.body.height / 2 - 0.35f);
    a["Body"]["body"] = RegionJson(part("body"));
    a["ArmL"]["arm"] = RegionJson(part("arm"));
    a["ArmR"]["arm"] = RegionJson(part("arm"), 0, 0, -1, 1);
    a["HeadFur"]["head"] = RegionJson(part("head"));
    a["FaceMarks"]["face"] = RegionJson(part("face"));
    // The pictures of an eye share one slot, so a change of expression swaps the attachment and
    // moves no bone. Slots starts both eyes on "eyeOpen".
    for (const char* eye : {"EyeL", "EyeR"})
        for (const char* pic : {"eyeOpen", "eyeWide", "eyeClosed", "eyeHappy"}) a[eye][pic] = RegionJson(part(pic));
    for (const char* pic : {"mouthSmile", "mouthOpen", "mouthO"}) a["Mouth"][pic] = RegionJson(part(pic));
    // The same height above the head's centre as the "Nose" anchor in CharacterTemplate, so the
    // anchor stays on the painted nose.
    a["NoseTip"]["nose"] = RegionJson(part("nose"), 0, l.face.noseY * l.head.radius);
    for (const char* hand : {"HandL", "HandR"}) a[hand]["hand"] = RegionJson(part("hand"));
    Dress(a, l, "Clothes/" + l.name, l.everyday.hat != Outfit::Hat::None);
    return skin;
}

json Skins(const L& l) {
    // The qualified name picks the overload that returns her name in lower case; the other one
    // builds the JSON.
    json skins = json::array({BaseSkin(l, content::BaseSkin(l))});
    const std::string hand = PartName(l, "hand");
    // Hand skins for held items: an open paw and a closed one.
    json empty = Skin("handEmpty"), fist = Skin("handFist");
    for (const char* h : {"HandL", "HandR"}) {
        // Both skins reuse her one hand picture: enlarged by 8% for the open paw, shrunk to 0.86
        // by 0.8 and raised 0.03 for the closed one.
        empty["attachments"][h]["hand"] = RegionJson(hand, 0, 0, 1.08f, 1.08f);
        fist["attachments"][h]["hand"] = RegionJson(hand, 0, 0.03f, 0.86f, 0.8f);
    }
    skins.push_back(std::move(empty));
    skins.push_back(std::move(fist));
    for (const Outfit& o : Outfits()) {
        json skin = Skin(std::string(Clothes::TypeName(o.type)));
        // Costume 0 is what she wears every day.
        const bool everyday = o.type == Clothes::Type::clothesDefault;
        // Stem and hat flag must come from the same outfit: her own look for the default type, the
        // shared list for the others. Otherwise a hat could be named that was not painted for that
        // stem.
        Dress(skin["attachments"], l, everyday ? "Clothes/" + l.name : CostumeStem(o),
              (everyday ? l.everyday.hat : o.hat) != Outfit::Hat::None);
        skins.push_back(std::move(skin));
    }
    // Items stand upright in the hand, whatever the arm's rest angle.
    for (int i = static_cast<int>(Clothes::Type::handYellow01); i < Clothes::TYPE_COUNT; ++i) {
        // The range runs from handYellow01 to the end of the enum, as in PaintClothes, so the held
        // items have to stay the last values there.
        json skin = Skin(std::string(Clothes::TypeName(static_cast<Clothes::Type>(i))));
        // The item hangs from handR under armR, which leans by +kArmRest; the region's -10 degrees
        // cancels that 10.
        skin["attachments"]["Item"]["item"] = RegionJson(ItemPicture(i), 0, 0.05f, 1, 1, -t::kArmRest);
        skins.push_back(std::move(skin));
    }
    // Her own open paws, and a fist on the holding (right) paw with her fingers over the handle.
    json own = Skin("handEmpty" + l.name);
    for (const char* h : {"HandL", "HandR"}) own["attachments"][h]["hand"] = RegionJson(hand);
    skins.push_back(std::move(own));
    json holding = Skin("handFist" + l.name);
    // HandL is absent on purpose of this skin's scope: it changes the holding paw and adds the
    // fingers.
    holding["attachments"]["HandR"]["hand"] = RegionJson(PartName(l, "fist"));
    // The grip takes the item's offset and counter-turn so the two stay lined up, and its order of
    // 121 puts the fingers over the item at 119.
    holding["attachments"]["Grip"]["grip"] = RegionJson(PartName(l, "grip"), 0, 0.05f, 1, 1, -t::kArmRest);
    skins.push_back(std::move(holding));
    return skins;
}

}  // namespace

std::string SkeletonName(const CharacterLook& look) { return "Characters/" + look.name + ".skeleton"; }

std::string BaseSkin(const CharacterLook& look) {
    std::string s = look.name;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The stem given to PaintOutfit must match the one BaseSkin and Skins use for her everyday
// clothes. Painting comes first, so the pictures are kept before a document naming them exists.
std::string CharacterSkeletonJson(const CharacterLook& look) {
    PaintCharacterParts(look);
    PaintClothes();
    PaintOutfit(look.everyday, "Clothes/" + look.name);
    json doc;
    doc["bones"] = Bones(look);
    doc["slots"] = Slots(look);
    doc["skins"] = Skins(look);
    doc["animations"] = CharacterAnimations(look);
    return doc.dump();
}

// The callback holds a reference to look, not a copy, so look has to outlive it.
void RegisterCharacterSkeleton(const CharacterLook& look) {
    RegisterSkeletonDoc(SkeletonName(look), [&look] { return CharacterSkeletonJson(look); });
}

}  // namespace content
