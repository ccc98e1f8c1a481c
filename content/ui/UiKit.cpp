/*
 * Paints the buttons, cards and glyphs in code and builds the nodes that show them. Pictures go
 * through Cached, which paints each distinct key once and then hands out the same sprite.
 * UiElement places a node, and UiLabel and UiButton add their components to it. A button finds the
 * sound controller when pressed, and GoTo finds the scene manager in the same way, so neither has
 * to exist while a screen is built. UiBackButton looks for the navigation while building, so
 * UiGameScreen or AddBackNavigation has to run first.
 */
#include "content/ui/UiKit.h"

#include <cmath>
#include <map>
#include <tuple>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SceneSounds.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/LoadingOverlay.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/presentation/ButtonAnimator.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/BackNavigation.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace content {

using engine::Color32;
using engine::Node;
using engine::Vec2;

namespace {
constexpr Color32 kWhite{255, 255, 255, 255};

// Draws one glyph about (cx, cy), reaching roughly r to each side, with y pointing up: the roof of
// Home peaks at cy + r. Overlapping shapes in one colour make the silhouette. Coin alone has its
// own golds and ignores c. None draws nothing, which leaves a button face blank.
void DrawIcon(Canvas& cv, Icon icon, float cx, float cy, float r, Color32 c) {
    switch (icon) {
        case Icon::None: break;
        case Icon::Play: cv.Polygon({{cx - r * 0.6f, cy - r}, {cx + r, cy}, {cx - r * 0.6f, cy + r}}, c); break;
        case Icon::Back:
            cv.Polygon({{cx + r, cy + r * 0.35f}, {cx - r * 0.1f, cy + r * 0.35f}, {cx - r * 0.1f, cy + r * 0.8f},
                        {cx - r, cy}, {cx - r * 0.1f, cy - r * 0.8f}, {cx - r * 0.1f, cy - r * 0.35f},
                        {cx + r, cy - r * 0.35f}},
                       c);
            break;
        case Icon::Map:
            // A map pin.
            cv.Ellipse(cx, cy + r * 0.3f, r * 0.62f, r * 0.62f, c);
            cv.Polygon({{cx - r * 0.55f, cy + r * 0.05f}, {cx + r * 0.55f, cy + r * 0.05f}, {cx, cy - r}}, c);
            // Translucent black stands in for a hole: it darkens whichever colour lies beneath, so
            // the glyph needs no second colour.
            cv.Ellipse(cx, cy + r * 0.3f, r * 0.25f, r * 0.25f, {0, 0, 0, 70});
            break;
        case Icon::Gallery:
        case Icon::Photo:
            cv.RoundedRect(cx - r, cy - r * 0.75f, cx + r, cy + r * 0.75f, r * 0.18f, c);
            cv.RoundedRect(cx - r * 0.8f, cy - r * 0.55f, cx + r * 0.8f, cy + r * 0.55f, r * 0.1f, {0, 0, 0, 60});
            cv.Polygon({{cx - r * 0.7f, cy - r * 0.45f}, {cx - r * 0.15f, cy + r * 0.2f}, {cx + r * 0.3f, cy - r * 0.45f}}, c);
            cv.Ellipse(cx + r * 0.4f, cy + r * 0.2f, r * 0.16f, r * 0.16f, c);
            break;
        case Icon::Home:
            cv.Polygon({{cx - r, cy}, {cx, cy + r}, {cx + r, cy}}, c);
            cv.RoundedRect(cx - r * 0.7f, cy - r, cx + r * 0.7f, cy + r * 0.05f, r * 0.1f, c);
            break;
        case Icon::Star: cv.Star(cx, cy, r, r * 0.45f, 5, c); break;
        case Icon::Info:
            // An "i": the grown-ups' corner.
            cv.Ellipse(cx, cy + r * 0.62f, r * 0.22f, r * 0.22f, c);
            cv.RoundedRect(cx - r * 0.18f, cy - r * 0.85f, cx + r * 0.18f, cy + r * 0.28f, r * 0.1f, c);
            break;
        case Icon::Coin:
            cv.OutlinedEllipse(cx, cy, r, r, {255, 214, 70, 255}, {214, 150, 30, 255}, r * 0.14f);
            cv.Star(cx, cy, r * 0.5f, r * 0.22f, 5, {255, 244, 190, 255});
            break;
        case Icon::Brush:
            cv.RoundedRect(cx - r * 0.18f, cy - r, cx + r * 0.18f, cy + r * 0.2f, r * 0.15f, c);
            cv.RoundedRect(cx - r * 0.6f, cy + r * 0.15f, cx + r * 0.6f, cy + r * 0.55f, r * 0.15f, c);
            for (int i = -2; i <= 2; ++i)
                cv.RoundedRect(cx + i * r * 0.22f - r * 0.06f, cy + r * 0.5f, cx + i * r * 0.22f + r * 0.06f, cy + r,
                               r * 0.05f, c);
            break;
        case Icon::Shower:
            // A round head on a bent pipe, three drops below.
            cv.RoundedRect(cx + r * 0.35f, cy + r * 0.2f, cx + r * 0.55f, cy + r, r * 0.08f, c);
            cv.RoundedRect(cx - r * 0.1f, cy + r * 0.8f, cx + r * 0.55f, cy + r, r * 0.08f, c);
            cv.Polygon({{cx - r * 0.75f, cy + r * 0.05f}, {cx + r * 0.35f, cy + r * 0.05f}, {cx - r * 0.2f, cy + r * 0.8f}}, c);
            // The outer drops hang 0.2 r lower than the middle one. For i = -1 the mask i & 1
            // gives 1, where i % 2 would give -1 and lift that drop instead.
            for (int i = -1; i <= 1; ++i) cv.Ellipse(cx - r * 0.2f + i * r * 0.35f, cy - r * 0.5f - (i & 1) * r * 0.2f, r * 0.1f, r * 0.16f, c);
            break;
        case Icon::Lock:
            // A padlock: a shackle over a round-cornered body with a keyhole.
            for (int i = 0; i <= 24; ++i) {
                // Twenty-five dots from 0 to 180 degrees form the shackle. Neighbours lie at most
                // about 0.08 r apart and each has a radius of 0.12 r, so they merge into a smooth
                // bar.
                const float a = 3.14159265f * static_cast<float>(i) / 24;
                cv.Ellipse(cx + std::cos(a) * r * 0.48f, cy + r * 0.2f + std::sin(a) * r * 0.62f, r * 0.12f, r * 0.12f, c);
            }
            cv.RoundedRect(cx - r * 0.8f, cy - r, cx + r * 0.8f, cy + r * 0.2f, r * 0.2f, c);
            cv.Ellipse(cx, cy - r * 0.3f, r * 0.15f, r * 0.15f, {0, 0, 0, 90});
            break;
        case Icon::Plus:
            cv.RoundedRect(cx - r * 0.2f, cy - r * 0.85f, cx + r * 0.2f, cy + r * 0.85f, r * 0.12f, c);
            cv.RoundedRect(cx - r * 0.85f, cy - r * 0.2f, cx + r * 0.85f, cy + r * 0.2f, r * 0.12f, c);
            break;
        case Icon::HairDryer:
            // Body with a nozzle to the left, a handle down, wind lines.
            cv.Ellipse(cx + r * 0.25f, cy + r * 0.3f, r * 0.5f, r * 0.45f, c);
            cv.RoundedRect(cx - r * 0.75f, cy + r * 0.1f, cx + r * 0.25f, cy + r * 0.5f, r * 0.1f, c);
            cv.RoundedRect(cx + r * 0.1f, cy - r, cx + r * 0.45f, cy + r * 0.1f, r * 0.12f, c);
            for (int i = 0; i < 3; ++i)
                cv.RoundedRect(cx - r, cy - r * 0.1f - i * r * 0.25f, cx - r * 0.45f, cy - r * 0.02f - i * r * 0.25f, r * 0.04f, c);
            break;
    }
}

// Returns the sprite kept under the key and calls make only when there is none yet. The map is
// static inside a template, so each calling lambda, having its own type, gets its own map. The key
// must hold each value that changes the picture. The map's shared pointers keep the sprites until
// the program ends.
template <class Key, class Make>
std::shared_ptr<engine::Sprite> Cached(const Key& key, Make make) {
    static std::map<Key, std::shared_ptr<engine::Sprite>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto sprite = make();
    cache[key] = sprite;
    return sprite;
}

// Packs a colour into one number, red in the top byte and alpha in the lowest, so that it can be
// ordered inside a map key: {255, 110, 150, 255} becomes 0xFF6E96FF.
uint32_t Packed(Color32 c) { return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a; }

std::shared_ptr<engine::Sprite> ButtonSprite(int s, Color32 c, Icon icon) {
    return Cached(std::tuple{s, Packed(c), static_cast<int>(icon)}, [&] {
        const float r = s * 0.28f;
        // This is the painting canvas of content, not the engine::Canvas component that UiCanvas
        // adds.
        Canvas cv(s, s);
        // A soft shadow, a darker rim of the same hue, the face and a glossy top.
        cv.RoundedRect(6, 0, s - 6, s - 12, r, {60, 40, 80, 60});
        cv.RoundedRect(4, 8, s - 4, s - 4, r, Shade(c, 0.78f));
        // The face lies 6 pixels inside the rim on all four sides and its radius is 6 smaller, so
        // the corners stay concentric: at s = 112 the radii are 31.36 and 25.36.
        cv.RoundedRect(10, 14, s - 10, s - 10, r - 6, c);
        cv.RoundedRect(s * 0.2f, s * 0.62f, s * 0.8f, s - 18.0f, r * 0.5f, {255, 255, 255, 70});
        DrawIcon(cv, icon, s / 2.0f, s / 2.0f + 4, s * 0.26f, kWhite);
        return engine::Sprite::Create(cv.ToTexture());
    });
}
}  // namespace

// Layered like a button without the gloss, but with a rim 8 pixels wide, hence radius - 8 for the
// face; a radius below 8 would make that negative. Only the whole part of the radius enters the
// key.
std::shared_ptr<engine::Sprite> CardSprite(int w, int h, Color32 c, float radius) {
    return Cached(std::tuple{w, h, Packed(c), static_cast<int>(radius)}, [&] {
        Canvas cv(w, h);
        cv.RoundedRect(8, 0, w - 8.0f, h - 12.0f, radius, {60, 40, 80, 50});
        cv.RoundedRect(2, 10, w - 2.0f, h - 2.0f, radius, Shade(c, 0.82f));
        cv.RoundedRect(10, 18, w - 10.0f, h - 10.0f, radius - 8, c);
        return engine::Sprite::Create(cv.ToTexture());
    });
}

std::shared_ptr<engine::Sprite> IconSprite(Icon icon, int size, Color32 color) {
    return Cached(std::tuple{static_cast<int>(icon), size, Packed(color)}, [&] {
        Canvas cv(size, size);
        DrawIcon(cv, icon, size / 2.0f, size / 2.0f, size * 0.45f, color);
        return engine::Sprite::Create(cv.ToTexture());
    });
}

Node* UiCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    Node* n = scene.CreateNode(name);
    n->AddComponent<engine::RectTransform>();
    n->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return n;
}

Node* UiElement(Node* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node* n = Node::Create(name, parent);
    auto* rect = n->AddComponent<engine::RectTransform>();
    // With both anchors on one point the rect does not stretch, so sizeDelta is the size itself.
    // UiBackground does the reverse: anchors on opposite corners and a zero sizeDelta, which fills
    // the parent.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return n;
}

engine::Image* UiImage(Node* element, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = element->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    return image;
}

engine::Image* UiBackground(Node* canvas, Color32 bottom, Color32 top) {
    Node* n = Node::Create("Background", canvas);
    auto* rect = n->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto sprite = Cached(std::tuple{Packed(bottom), Packed(top)}, [&] {
        Canvas cv(64, 64);
        cv.VerticalGradient(bottom, top);
        return engine::Sprite::Create(cv.ToTexture());
    });
    auto* image = UiImage(n, sprite);
    // The picture covers the whole canvas, so it must not count as a target for presses.
    image->raycastTarget = false;
    return image;
}

engine::Text* UiLabel(Node* parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 position,
                      Vec2 size, float fontSize, Color32 color, engine::TextAnchor alignment, bool bold) {
    Node* n = UiElement(parent, name, anchor, position, size);
    auto* label = n->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->alignment = alignment;
    label->color = engine::Color::From32(color);
    // A label may lie over a button; as a raycast target it could take the press meant for what is
    // under it.
    label->raycastTarget = false;
    return label;
}

Node* UiButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 position, float size, Color32 color, Icon icon,
               std::function<void()> onClick) {
    Node* b = UiElement(parent, name, anchor, position, {size, size});
    UiImage(b, ButtonSprite(static_cast<int>(size), color, icon));
    b->AddComponent<hairsalon::TweenAnimator>();
    b->AddComponent<engine::EventTrigger>();
    b->AddComponent<hairsalon::ButtonAnimator>();
    auto* button = b->AddComponent<engine::Button>();
    // The click sound comes before the action, because the action may begin leaving the scene, as
    // GoTo does. With no sound controller the press is silent, and an empty onClick leaves a
    // button that only clicks.
    button->AddListener([onClick = std::move(onClick)] {
        if (auto* sounds = hairsalon::SoundsController::Instance()) sounds->PlayOneShot("GeneralClick");
        if (onClick) onClick();
    });
    return b;
}

void AddGameSingletons(engine::Scene& scene) {
    // Created in this order so the game state's scene handler runs before the overlay's.
    scene.CreateNode("GameManager")->AddComponent<hairsalon::GameManager>();
    BuildLoadingOverlay(scene);
    scene.CreateNode("PlayerController")->AddComponent<hairsalon::PlayerController>();
    scene.CreateNode("GameEventsManager")->AddComponent<hairsalon::GameEventsManager>();
}

void AddSceneSounds(engine::Scene& scene, const SoundLayout& layout) {
    Node* root = scene.CreateNode("SceneSounds");
    SceneSoundParents p = BuildSceneSounds(*root, layout);
    auto* sounds = root->AddComponent<hairsalon::SoundsController>();
    sounds->preLoopsSoundsParent = p.preLoops;
    sounds->postLoopsSoundsParent = p.postLoops;
    sounds->toolPickupsSoundsParent = p.toolPickups;
    sounds->toolInActionsSoundsParent = p.toolInActions;
    sounds->soundTracksParent = p.soundTracks;
    sounds->uiSoundsParent = p.ui;
    sounds->otherSoundsParent = p.other;
}

// The navigation is in place before the canvas is returned, so a UiBackButton put on that canvas
// finds it. The background becomes the canvas's first child, ahead of whatever the caller adds.
Node* UiGameScreen(engine::Scene& scene, const SoundLayout& sounds, const std::string& canvasName, Color32 bottom,
                   Color32 top) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, sounds);
    AddMainCamera(scene, bottom);
    AddBackNavigation(scene);
    Node* canvas = UiCanvas(scene, canvasName, 0);
    UiBackground(canvas, bottom, top);
    return canvas;
}

hairsalon::BackNavigation* AddBackNavigation(engine::Scene& scene) {
    return scene.CreateNode("BackNavigation")->AddComponent<hairsalon::BackNavigation>();
}

// Finds the node by the name AddBackNavigation gives it, so the two strings must stay equal. The
// result is null when there is no such root or it lacks the component.
hairsalon::BackNavigation* SceneBackNavigation(engine::Scene& scene) {
    Node* holder = scene.FindRoot("BackNavigation");
    return holder ? holder->GetComponent<hairsalon::BackNavigation>() : nullptr;
}

Node* UiBackButton(Node* parent, engine::Vec2 anchor, engine::Vec2 position, float size) {
    // Looked up once, while building: a navigation added later is not picked up, and the button
    // then only clicks. The same goes for a parent that belongs to no scene.
    engine::Ref<hairsalon::BackNavigation> nav(parent->scene() ? SceneBackNavigation(*parent->scene()) : nullptr);
    return UiButton(parent, "BackButton", anchor, position, size, scenes_tuning::kPink, Icon::Back, [nav] {
        if (auto* n = nav.get()) n->Back();
    });
}

// The name is copied into the closure, which can outlive the argument. Calling it does nothing
// while there is no ScenesManagement.
std::function<void()> GoTo(const std::string& sceneName) {
    return [sceneName] {
        if (auto* s = hairsalon::ScenesManagement::Instance()) s->LoadAnySceneAsync(sceneName);
    };
}

}  // namespace content
