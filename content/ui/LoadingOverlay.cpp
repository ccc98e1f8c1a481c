/*
 * Builds the loading curtain, a full-screen group with an icon and a progress bar, together with
 * the animator that runs it from clips made here in code. The "Show" and "Hide" triggers start its
 * fades, and the "Progress" parameter moves the bar in between. The clips find their nodes by path
 * from the root, so a renamed node needs its tracks renamed too.
 */
#include "content/ui/LoadingOverlay.h"

#include "content/art/Canvas.h"
#include "content/ui/LoadingOverlayTuning.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/salon/ScenesManagement.h"

namespace content {
namespace {
namespace t = overlay_tuning;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Node;

// Custom tracks pass a Vec3 whatever they drive; here x alone counts. SetFill works the same way
// for the bar.
void SetAlpha(Node& n, engine::Vec3 v) {
    if (auto* g = n.GetComponent<engine::CanvasGroup>()) g->alpha = v.x;
}
void SetFill(Node& n, engine::Vec3 v) {
    if (auto* i = n.GetComponent<engine::Image>()) i->fillAmount = v.x;
}
}  // namespace

Node* BuildLoadingOverlay(engine::Scene& scene) {
    Node* root = UiCanvas(scene, "LoadingOverlay", t::kSortingOrder);
    Node* curtain = UiElement(root, "Curtain", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rect = curtain->GetComponent<engine::RectTransform>();
    // With the anchors at opposite corners, the size of zero given above means exactly the
    // parent's size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    curtain->AddComponent<engine::CanvasGroup>()->alpha = 0;
    UiBackground(curtain, t::kCurtainBottom, t::kCurtainTop)->raycastTarget = true;  // swallows taps while shown
    Node* scissors = UiElement(curtain, "Scissors", {0.5f, 0.5f}, {0, 90}, {260, 260});
    UiImage(scissors, IconSprite(Icon::Brush, 260, {255, 255, 255, 255}));
    Node* back = UiElement(curtain, "BarBack", {0.5f, 0.5f}, {0, -170}, {t::kBarWidth + 24, t::kBarHeight + 24});
    UiImage(back, CardSprite(static_cast<int>(t::kBarWidth + 24), static_cast<int>(t::kBarHeight + 24), t::kBarBack, 40));
    Node* fill = UiElement(curtain, "BarFill", {0.5f, 0.5f}, {0, -168}, {t::kBarWidth - 20, t::kBarHeight - 20});
    auto* fillImage = UiImage(fill, CardSprite(static_cast<int>(t::kBarWidth), static_cast<int>(t::kBarHeight), t::kBarFill, 30));
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    // The curtain is switched off and not the root, which carries the animator: that has to keep
    // running to switch the curtain on again.
    curtain->SetActive(false);

    // Hidden -Show-> Showing -> Shown (bar follows "Progress") -Hide-> Hiding -> Hidden.
    auto hidden = AnimationClip::Create("Hidden", 0.01f);
    hidden->AddTrack(AnimatedProperty::Active, "Curtain").keys = {{0, {0, 0, 0}}};
    auto showing = AnimationClip::Create("Showing", t::kShowSeconds);
    showing->AddTrack(AnimatedProperty::Active, "Curtain").keys = {{0, {1, 0, 0}}};
    auto& fadeIn = showing->AddTrack(AnimatedProperty::Custom, "Curtain");
    fadeIn.keys = {{0, {0, 0, 0}}, {t::kShowSeconds, {1, 0, 0}}};
    fadeIn.setter = SetAlpha;
    auto& bob = showing->AddTrack(AnimatedProperty::LocalEuler, "Curtain/Scissors");
    bob.keys = {{0, {0, 0, -25}}, {t::kShowSeconds, {0, 0, 0}}};
    // This clip is a scale for the bar and not played by the clock. It lasts one second and its
    // fill runs from 0 to 1, so a "Progress" of 0.4 picks the moment 0.4 and fills 40% of the bar.
    auto shown = AnimationClip::Create("Shown", 1.0f);
    auto& bar = shown->AddTrack(AnimatedProperty::Custom, "Curtain/BarFill");
    bar.keys = {{0, {0, 0, 0}}, {1, {1, 0, 0}}};
    bar.setter = SetFill;
    auto hiding = AnimationClip::Create("Hiding", t::kHideSeconds);
    auto& fadeOut = hiding->AddTrack(AnimatedProperty::Custom, "Curtain");
    fadeOut.keys = {{0, {1, 0, 0}}, {t::kHideSeconds, {0, 0, 0}}};
    fadeOut.setter = SetAlpha;

    auto* anim = root->AddComponent<engine::Animator>();
    anim->AddState("Hidden", hidden);
    anim->AddState("Showing", showing);
    anim->AddState("Shown", shown).timeParameter = "Progress";
    anim->AddState("Hiding", hiding);
    using K = engine::AnimatorCondition::Kind;
    anim->AddTransition({"", "Showing", {{K::Trigger, "Show"}}});
    // No trigger here: the state is left when its clip has played to the end, so the fade-in is
    // complete before the bar takes over.
    anim->AddTransition({"Showing", "Shown", {}, true, 1.0f});
    anim->AddTransition({"Shown", "Hiding", {{K::Trigger, "Hide"}}});
    // Lets a "Hide" that arrives during the fade-in work without passing through Shown.
    anim->AddTransition({"Showing", "Hiding", {{K::Trigger, "Hide"}}});
    anim->AddTransition({"Hiding", "Hidden", {}, true, 1.0f});

    root->AddComponent<hairsalon::ScenesManagement>();
    return root;
}

}  // namespace content
