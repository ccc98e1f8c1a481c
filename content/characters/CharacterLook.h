#pragma once
// CharacterLook: everything that makes one animal customer herself: colours, the shape
// of her head, ears, muzzle, markings, tail and body, where her features sit, her hair's
// layout and natural colour, her everyday outfit and where she stands on the finish
// screen. The shared builders paint, rig, dress and seat every character from one of these.
// Lengths are world units (the salon view is 10 units tall); positions are local to the
// character node, and face features are in head radii from the head's centre.
#include <string>

#include "content/characters/CharacterClothes.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace content {

struct CharacterLook {
    enum class Ears { Long, Pointed, Round, Floppy, Side };
    enum class Horns { None, Ossicones, Cow };
    enum class Muzzle { None, Snout, Round, Long, FaceDisc, Mane };
    enum class Marks { None, EyePatches, Spots, Patches, Blaze, Cheeks };
    enum class Nose { Button, Heart, Big, Nostrils, Dog };
    enum class Mouth { Teeth, Cat, Smile, Wide };
    enum class Tail { Puff, Thin, Long, Tuft, Bushy, Curl, Pom, Dog, None };

    struct Head {
        float radius = 1.5f;
        float squash = 0.97f;  // height over width
        float y = 1.9f;        // centre, character-local
        bool cheeks = false;   // soft round cheeks inside the lower face
        bool tufts = false;    // fur tufts sticking out at the cheeks
    };
    struct EarShape {
        Ears style = Ears::Long;
        float x = 0.40f, y = 0.62f;  // base centre, head radii
        float width = 0.62f, height = 2.1f;
        float lean = 11.0f;          // outward at rest, degrees
        bool darkTips = false;       // tips in the marking colour (fox)
        bool dark = false;           // the whole ear in the marking colour (beagle)
        bool fluffy = false;         // scalloped, furry edge (koala, poodle)
        float swing = 1.0f;          // how much the animations move them
    };
    struct Face {
        float eyeX = 0.36f, eyeY = -0.08f, eyeSize = 1.0f;
        float noseY = -0.30f, noseSize = 1.0f;
        float mouthY = -0.44f;
        Muzzle muzzle = Muzzle::None;
        float muzzleWidth = 0, muzzleHeight = 0, muzzleY = -0.35f;
        Marks marks = Marks::None;
        Nose nose = Nose::Button;
        Mouth mouth = Mouth::Teeth;
        bool whiskers = true;
    };
    struct Body {
        float width = 3.1f, height = 3.4f, y = -0.25f;
        // A neck this long joins a head held this far above the usual place (the giraffe).
        float neck = 0;
        float armLength = 1.5f;
        Tail tail = Tail::Puff;
        bool darkArms = false;  // arms and legs in the marking colour (panda)
        bool bodyMarks = false; // the head's markings on the body too
    };
    // Strands on two arcs round the crown: back ones behind the head, front ones over it.
    // Front strands are bangs near the parting and lengthen to side locks.
    struct Hair {
        int backStrands = 22, frontStrands = 26;
        float backRadius = 0.947f, frontRadius = 0.867f, rootSquash = 0.92f;  // head radii
        float backFrom = 4, backTo = 176, frontFrom = 18, frontTo = 162;     // degrees from +x
        float parting = 90;         // where the bangs are shortest, degrees
        float scale = 0.62f;        // strand width and length together
        int backAnchors = 13, bangAnchors = 4, sideAnchors = 12;
        float bangTo = 0.42f, lockFrom = 0.78f;  // in shares of a quarter turn from the parting
        int textureType = 0, textureLength = 2;
        // The scalp: the head's disc (reach, head radii) above the hairline
        // y = R * (top - drop * (x/R)^2).
        float scalpReach = 1.04f, hairlineTop = 0.30f, hairlineDrop = 0.60f;
    };

    std::string name;
    // What she is ("giraffe") and what makes her herself, for people reading the table.
    std::string animal, about;
    // Colours: fur, the lighter fur of belly and muzzle, markings, inner ears, nose, eyes, cheeks.
    engine::Color32 fur{}, light{}, marks{}, innerEar{}, nose{}, eye{58, 40, 78, 255}, cheek{255, 150, 180, 150};
    engine::Color32 hairColor{};
    Head head{};
    EarShape ears{};
    Horns horns = Horns::None;
    Face face{};
    Body body{};
    Hair hair{};
    // What she wears every day (costume 0).
    Outfit everyday{};
    // The quest finish screen: her local position and scale there.
    engine::Vec3 winPosition{0.0f, -0.8f, 0.0f};
    float winScale = 0.8f;
};

}  // namespace content
