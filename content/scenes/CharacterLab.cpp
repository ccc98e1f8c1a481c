/*
 * Builds a test scene in which a character's animations can be tried by hand. The world part sets
 * up the camera, room and character; the interface part adds reaction buttons, a character picker,
 * a label with the current animation's name and an endless card row. Buttons and label share no
 * character pointer: they look the character up through GameManager::selectedCharacterName when
 * they need it, and do nothing while none is found.
 */
#include "content/scenes/CharacterLab.h"

#include <memory>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/dev/DevCharacterLoader.h"
#include "content/scenes/CharacterLabTuning.h"
#include "content/scenes/CharacterPicker.h"
#include "content/ui/UiKit.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/hair/HairStats.h"
#include "src/presentation/AnimationsSwitcher.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/UI_InfiniteScroll.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = characterlab_tuning;
using engine::Color32;
using engine::Node;

// Searches afresh on each call, so a caller doesn't hold on to a character that has gone. Returns
// null when no node has the selected name or the node lacks the controller, so callers must check.
hairsalon::DynamicAnimationsController* Character() {
    Node* who = Node::Find(hairsalon::GameManager::selectedCharacterName);
    return who ? who->GetComponent<hairsalon::DynamicAnimationsController>() : nullptr;
}

// Shows the name of the animation the character plays.
class AnimationNameLabel : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    // Polls each frame and writes the text only when the name has changed, which spares the label
    // needless updates. With no character or animator it keeps the last name shown.
    void Update() override {
        auto* c = Character();
        auto* a = c ? c->characterAnimator.get() : nullptr;
        engine::Text* text = label.get();
        if (!a || !text) return;
        if (text->text != a->AnimationName()) text->text = std::string(a->AnimationName());
    }
};

// Steps through the character's animations once she is seated.
class LabSwitcher : public hairsalon::AnimationsSwitcher {
public:
    void Next() {
        // The animator is looked up on a press, since the character may not exist when the
        // interface is built. Start() is then called by hand so that it runs with the animator
        // filled in. While the animator stays set, later presses go straight to the next
        // animation.
        if (!skeletonAnimation) {
            if (auto* c = Character()) skeletonAnimation = c->characterAnimator;
            Start();
        }
        PlayNextAnimation();
    }
};

std::shared_ptr<engine::Texture> RoomTexture() {
    Canvas cv(384, 216);
    cv.VerticalGradient(t::kWallBottom, t::kWallTop);
    cv.RoundedRect(0, 0, 384, 40, 0, t::kFloor);
    // A darker strip 4 pixels high covers the seam between wall and floor, which lies at 40.
    cv.RoundedRect(0, 38, 384, 42, 0, Shade(t::kFloor, 0.85f));
    return cv.ToTexture();
}

void BuildWorld(engine::Scene& scene) {
    AddMainCamera(scene, t::kWallTop);
    Node* room = scene.CreateNode("Room");
    // Enlarges the small 384 x 216 texture fivefold instead of painting a large one.
    room->transform().SetLocalScale({5, 5, 1});
    AddSprite(*room, RoomTexture(), "Background", 0);
    // Created before the loader, which takes it as an argument.
    auto* stats = scene.CreateNode("Salon")->AddComponent<hairsalon::HairStats>();
    // Passes the same selected name that Character() searches for later.
    auto* loader = DevCharacterLoader::CreateCharactersParent(scene, t::kCharacterPosition,
                                                              hairsalon::GameManager::selectedCharacterName, stats);
    loader->pullStrength = t::kPullStrength;
    loader->pullRadius = t::kPullRadius;
}

struct Reaction {
    // Serves as the button's node name, its caption and, with "Label" added, the caption's node
    // name.
    const char* name;
    Color32 color;
    // Takes a reference, so the caller must have found a character first.
    std::function<void(hairsalon::DynamicAnimationsController&)> play;
};

void BuildButtons(Node* canvas) {
    const Color32 pink{255, 170, 200, 255}, mint{150, 220, 190, 255}, sky{150, 200, 255, 255},
        butter{255, 214, 120, 255}, lilac{200, 170, 255, 255};
    // The captions needn't match the animation group: "IdleVariation" plays from "Idle".
    const Reaction reactions[] = {
        {"Brush", pink, [](auto& c) { c.Play("Brush", 1, 3, true); }},
        {"HairGrow", mint, [](auto& c) { c.Play("HairGrow", 1, 3, true); }},
        {"Scissors", sky, [](auto& c) { c.Play("Scissors", 1, 3, true); }},
        {"Colors", butter, [](auto& c) { c.Play("Colors", 1, 3, true); }},
        {"Styling", lilac, [](auto& c) { c.Play("Styling", 1, 3, true); }},
        {"HairDryer", pink, [](auto& c) { c.Play("HairDryer", 1, 3, true); }},
        {"Pose", mint, [](auto& c) { c.Play("Pose", 1, 4, true); }},
        {"ThankYou", sky, [](auto& c) { c.Play("ThankYou", 1, 2, true); }},
        {"IdleVariation", butter, [](auto& c) { c.Play("Idle", 2, 10, true); }},
    };
    int i = 0;
    for (const Reaction& r : reactions) {
        // Lays the buttons out three to a row: i = 4 gives column 1, row 1. Rows lie 20 further
        // apart than columns to leave room for the captions.
        const engine::Vec2 at{t::kFirstButton.x + (i % 3) * t::kButtonGap, t::kFirstButton.y - (i / 3) * (t::kButtonGap + 20)};
        // Copied for the button's callback, which outlives both the local reactions array and the
        // loop's reference r.
        auto play = r.play;
        UiButton(canvas, r.name, {1, 1}, at, t::kButtonSize, r.color, Icon::None, [play] {
            if (auto* c = Character()) play(*c);
        });
        UiLabel(canvas, std::string(r.name) + "Label", r.name, {1, 1}, {at.x, at.y - t::kButtonSize * 0.5f - 16},
                {t::kLabelWidth, 34}, t::kLabelSize, t::kInk);
        ++i;
    }
    auto* switcher = canvas->AddComponent<LabSwitcher>();
    // The callback keeps a Ref and tests it on each press, instead of trusting a raw pointer to
    // the component.
    engine::Ref<LabSwitcher> sw(switcher);
    // Row 3, middle column: just below the nine reactions, which fill rows 0 to 2. A tenth
    // reaction would need this moved.
    const engine::Vec2 at{t::kFirstButton.x + t::kButtonGap, t::kFirstButton.y - 3 * (t::kButtonGap + 20)};
    UiButton(canvas, "NextAnimation", {1, 1}, at, t::kButtonSize, lilac, Icon::Play, [sw] {
        if (auto* s = sw.get()) s->Next();
    });
    UiLabel(canvas, "NextAnimationLabel", "Next", {1, 1}, {at.x, at.y - t::kButtonSize * 0.5f - 16}, {t::kButtonGap, 34},
            t::kLabelSize, t::kInk);
    // Starts empty; AnimationNameLabel fills it once a character is playing.
    auto* name = UiLabel(canvas, "AnimationName", "", {0, 1}, t::kNamePosition, t::kNameSize, t::kNameFont, t::kInk);
    canvas->AddComponent<AnimationNameLabel>()->label = name;
}

// An endless row of cards: drag it either way and it never ends.
void BuildCardList(Node* canvas) {
    Node* view = UiElement(canvas, "CardList", {0.5f, 0}, t::kListPosition, t::kListSize);
    UiImage(view, CardSprite(static_cast<int>(t::kListSize.x), static_cast<int>(t::kListSize.y), {255, 255, 255, 120}, 60));
    // Clips the cards to the view, since the row may be longer than the window it slides behind.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Counts one full spacing per card, including a gap after the last one, so the step from the
    // last card back to the first is as wide as the others.
    const float length = t::kCardSpacing * t::kListCards;
    Node* content = UiElement(view, "Cards", {0.5f, 0.5f}, {0, 0}, {length, t::kCardSize});
    scroll->content = content->GetComponent<engine::RectTransform>();
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout wants the gap between edges, while kCardSpacing runs from one card's start to the
    // next. Cards 100 wide at a spacing of 120, for instance, would leave 20.
    row->spacing = t::kCardSpacing - t::kCardSize;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    const Color32 colors[] = {{255, 170, 200, 255}, {150, 220, 190, 255}, {150, 200, 255, 255}, {255, 214, 120, 255}};
    const Icon icons[] = {Icon::Star, Icon::Brush, Icon::Photo, Icon::Coin};
    for (int i = 0; i < t::kListCards; ++i) {
        Node* card = UiElement(content, "Card" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {t::kCardSize, t::kCardSize});
        // Colours and icons repeat every four cards, so the pattern runs on unbroken across the
        // wrap only if kListCards is a multiple of 4.
        UiImage(card, CardSprite(static_cast<int>(t::kCardSize), static_cast<int>(t::kCardSize), colors[i % 4], 40));
        Node* icon = UiElement(card, "Icon", {0.5f, 0.5f}, {0, 0}, {t::kCardSize * 0.6f, t::kCardSize * 0.6f});
        UiImage(icon, IconSprite(icons[i % 4], static_cast<int>(t::kCardSize * 0.6f), {255, 255, 255, 255}));
    }
    // Must equal the distance the layout gives the cards, or they would shift when the row wraps.
    view->AddComponent<hairsalon::UI_InfiniteScroll>()->distanceBetweenObjects = t::kCardSpacing;
}

void BuildInterface(engine::Scene& scene) {
    Node* canvas = UiCanvas(scene, "LabCanvas", 0);
    BuildButtons(canvas);
    // The scene name here is the one RegisterCharacterLab registers, so change both together.
    BuildCharacterPicker(canvas, "CharacterLab",
                         {.previous = t::kPreviousCharacter, .next = t::kNextCharacter, .name = t::kCharacterNamePosition,
                          .buttonSize = t::kPickerButtonSize, .nameFont = t::kNameFont, .ink = t::kInk});
    BuildCardList(canvas);
}

}  // namespace

void RegisterCharacterLab() {
    engine::SceneManager::Register("CharacterLab", [](engine::Scene& scene) {
        BuildWorld(scene);
        BuildInterface(scene);
    });
}

}  // namespace content
