/*
 * Assembles a character's node tree on a given root and registers a template for each look in the
 * roster. BuildCharacterFigure makes the part that portraits share: values, skeleton, scalp, hair
 * and anchors. BuildCharacter adds the clothes loader, sounds and animation controller on top of
 * it.
 */
#include "content/characters/CharacterTemplate.h"

#include <string>

#include "content/characters/CharacterClothes.h"
#include "content/characters/CharacterHair.h"
#include "content/characters/CharacterLook.h"
#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterSkeleton.h"
#include "content/sounds/SceneSounds.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/salon/state/Character.h"

namespace content {
namespace {
using engine::Node;

Node* AddPart(Node& parent, const char* name, float x, float y) {
    Node* n = Node::Create(name, &parent);
    n->transform().SetLocalPosition({x, y, 0});
    return n;
}

// Offsets are measured from the root, not from the head bone. With the head at 3, radius 1.5 and
// squash 1, headOffset is 3 + 1.425 = 4.425, just under the crown.
void SetCharacterValues(Node& root, const CharacterLook& l) {
    auto* c = root.AddComponent<hairsalon::Character>();
    const float R = l.head.radius, y = l.head.y;
    c->defaultHairColor = l.hairColor;
    c->winPosition = l.winPosition;
    c->winScale = {l.winScale, l.winScale, 1};
    c->headOffset = {0, y + R * l.head.squash * 0.95f, 0};
    c->faceOffset = {0, y + R * l.face.eyeY, 0};
    c->noseOffset = {0, y + R * l.face.noseY, 0};
}

void BuildCharacter(Node& root, const CharacterLook& l) {
    engine::SkeletonAnimation* skeleton = BuildCharacterFigure(root, l);
    // The root already carries its Character component when this gives up.
    if (!skeleton) return;
    AddDressUpLoader(root);
    Node* sounds = BuildCharacterSounds(root);
    auto* animations = root.AddComponent<hairsalon::DynamicAnimationsController>();
    animations->characterAnimator = skeleton;
    // Multiplies the controller's own default, so bigger eyes get a proportionally longer reach.
    animations->eyeReach *= l.face.eyeSize;
    for (engine::AudioSource* s : sounds->GetComponentsInChildren<engine::AudioSource>(true))
        animations->idleSounds.emplace_back(s);
}

}  // namespace

engine::SkeletonAnimation* BuildCharacterFigure(Node& root, const CharacterLook& l) {
    SetCharacterValues(root, l);
    // Has to come before the component below, which finds its data by this registered name.
    RegisterCharacterSkeleton(l);
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>(
        engine::SkeletonAnimation::Settings{.skeletonData = SkeletonName(l), .skins = {BaseSkin(l)}});
    if (!skeleton->Initialize()) return nullptr;
    // The hair hangs from the head bone: "HeadBone" holds the scalp, the hair pool and the "Head"
    // anchor; "Face" and "Nose" sit beside it on the character, all following the head.
    const float noseY = l.head.radius * l.face.noseY;
    // The hair follows "skull", a child of "head", so it moves with the fur and hat; Face and Nose
    // follow "head" itself.
    Node* headBone = AddPart(root, "HeadBone", 0, l.head.y);
    skeleton->Follow(*headBone, "skull");
    AddPart(*headBone, "Head", 0, 0);
    BuildScalp(*headBone, l);
    BuildHair(*headBone, l);
    skeleton->Follow(*AddPart(root, "Face", 0, l.head.y), "head");
    // The offset repeats the starting height, keeping the node noseY from the bone's centre
    // instead of on it.
    skeleton->Follow(*AddPart(root, "Nose", 0, l.head.y + noseY), "head", {0, noseY});
    return skeleton;
}

void RegisterCharacters() {
    // The callback refers to the roster's own entry, so the list must outlive the templates.
    for (const CharacterLook& look : CharacterLooks())
        engine::Resources::RegisterTemplate("Characters/" + look.name,
                                            [&look](Node& root) { BuildCharacter(root, look); });
}

}  // namespace content
