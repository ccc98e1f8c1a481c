/*
 * Paints its pictures in code, then builds three panels, a star and five buttons that drive them
 * through tween entries. In every panel entry 0 hides and entry 1 shows, and the panel builders,
 * the card sounds and Toggle all rely on that order. The star has one animator for turning and
 * another for its list of colours. Build makes the sounds first, then the animated nodes, and last
 * the buttons, whose click handlers hold references to the animators they start.
 */
#include "content/scenes/UILab.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/scenes/UILabTuning.h"
#include "content/sounds/SceneSounds.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/presentation/ButtonAnimator.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"

namespace content {
namespace {
namespace t = uilab_tuning;
using engine::Color32;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using hairsalon::TweenAnimator;
using hairsalon::TweenData;

constexpr Color32 kWhite{255, 255, 255, 255};

enum class LabIcon { Arrow, Moon, Ball, Star, Dots };

void PlaySound(const char* name) {
    // Without a SoundsController the call does nothing, so the tween events and click handlers
    // need no check of their own.
    if (auto* sounds = hairsalon::SoundsController::Instance()) sounds->PlayOneShot(name);
}

std::shared_ptr<engine::Sprite> SpriteOf(const Canvas& cv) { return engine::Sprite::Create(cv.ToTexture()); }

// --- art ---

// Icons are drawn on a clear layer first, so that a moon's bite is cut out of it.
void DrawIcon(Canvas& cv, LabIcon icon, float cx, float cy, float r, Color32 c) {
    // The layer has the same size as the target, so the icon's coordinates hold for both.
    Canvas layer(cv.width(), cv.height());
    switch (icon) {
        case LabIcon::Arrow:
            // The arrow points right: a shaft 0.7r thick runs to cx + 0.1r, where the head widens
            // to 1.6r and narrows to its tip at cx + r.
            layer.Polygon({{cx - r, cy + r * 0.35f}, {cx + r * 0.1f, cy + r * 0.35f}, {cx + r * 0.1f, cy + r * 0.8f},
                           {cx + r, cy}, {cx + r * 0.1f, cy - r * 0.8f}, {cx + r * 0.1f, cy - r * 0.35f},
                           {cx - r, cy - r * 0.35f}},
                          c);
            break;
        case LabIcon::Moon: {
            layer.Ellipse(cx, cy, r, r, c);
            // The bite is a smaller circle shifted up and to the right, which leaves a crescent
            // open on that side.
            const float bx = cx + r * 0.45f, by = cy + r * 0.3f, br = r * 0.8f;
            for (int y = 0; y < layer.height(); ++y)
                for (int x = 0; x < layer.width(); ++x) {
                    float dx = x + 0.5f - bx, dy = y + 0.5f - by;
                    // Share of the pixel inside the bite, with a soft edge one pixel wide: a pixel
                    // centre exactly on the circle gives 0.5 and halves the alpha, one half a
                    // pixel further in gives 1 and clears it.
                    float cover = std::clamp(br - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                    Color32 p = layer.Get(x, y);
                    if (cover > 0 && p.a) layer.Set(x, y, {p.r, p.g, p.b, static_cast<uint8_t>(p.a * (1 - cover))});
                }
            break;
        }
        case LabIcon::Ball:
            layer.Ellipse(cx, cy + r * 0.15f, r * 0.75f, r * 0.75f, c);
            layer.Ellipse(cx, cy - r * 0.85f, r * 0.7f, r * 0.12f, Shade(c, 0.8f));
            break;
        case LabIcon::Star: layer.Star(cx, cy, r, r * 0.45f, 5, c); break;
        case LabIcon::Dots:
            // The dots have fixed colours and ignore the colour passed in.
            layer.Ellipse(cx - r * 0.55f, cy - r * 0.3f, r * 0.38f, r * 0.38f, {255, 120, 150, 255});
            layer.Ellipse(cx + r * 0.55f, cy - r * 0.3f, r * 0.38f, r * 0.38f, {110, 190, 255, 255});
            layer.Ellipse(cx, cy + r * 0.55f, r * 0.38f, r * 0.38f, {255, 215, 90, 255});
            break;
    }
    cv.DrawLayer(layer);
}

std::shared_ptr<engine::Sprite> ButtonSprite(Color32 c, LabIcon icon) {
    const int s = static_cast<int>(t::kButtonSize);
    const float r = t::kButtonRadius;
    Canvas cv(s, s);
    // A soft shadow, a darker rim of the same hue, the face and a glossy top.
    cv.RoundedRect(6, 0, s - 6, s - 12, r, {60, 40, 80, 60});
    // Each layer is painted over the one before, so the order from shadow to icon must stay; the
    // smaller face leaves 6 px of the rim showing at the sides.
    cv.RoundedRect(4, 8, s - 4, s - 4, r, Shade(c, 0.78f));
    cv.RoundedRect(10, 14, s - 10, s - 10, r - 6, c);
    cv.RoundedRect(24, s * 0.62f, s - 24, s - 18, r * 0.5f, {255, 255, 255, 70});
    // The face runs from 14 to 170, so its middle is at 92 rather than the canvas's 90; the icon
    // is lifted with it, to 94.
    DrawIcon(cv, icon, s / 2.0f, s / 2.0f + 4, s * 0.26f, kWhite);
    return SpriteOf(cv);
}

std::shared_ptr<engine::Sprite> PanelSprite(Color32 c, LabIcon icon) {
    const int w = static_cast<int>(t::kPanelSize.x), h = static_cast<int>(t::kPanelSize.y);
    const float r = t::kPanelRadius;
    Canvas cv(w, h);
    cv.RoundedRect(10, 0, w - 10, h - 16, r, {60, 40, 80, 50});
    cv.RoundedRect(4, 12, w - 4, h - 4, r, Shade(c, 0.8f));
    cv.RoundedRect(14, 22, w - 14, h - 14, r - 10, c);
    cv.RoundedRect(40, h - 120, w - 40, h - 44, 36, Shade(c, 1.12f));
    // A big friendly picture in the middle and three dots along the bottom.
    const Color32 ink = Shade(c, 0.62f);
    // On a 520 px panel the icon is centred at 234 and stays within 124 to 344, clear of the light
    // band that starts at 400 and of the dots, which end at 86.
    DrawIcon(cv, icon, w / 2.0f, h * 0.45f, 110, ink);
    for (int i = -1; i <= 1; ++i) cv.Ellipse(w / 2.0f + i * 60.0f, 70, 16, 16, Shade(c, 1.2f));
    return SpriteOf(cv);
}

std::shared_ptr<engine::Sprite> StarSprite() {
    const int s = static_cast<int>(t::kStarSize);
    Canvas cv(s, s);
    // White so that the image colour tints it.
    cv.Star(s / 2.0f, s / 2.0f - 4, s * 0.48f, s * 0.22f, 5, {200, 200, 210, 255});
    cv.Star(s / 2.0f, s / 2.0f - 4, s * 0.42f, s * 0.19f, 5, kWhite);
    cv.Ellipse(s * 0.42f, s * 0.5f, 8, 11, {70, 50, 80, 255});
    cv.Ellipse(s * 0.58f, s * 0.5f, 8, 11, {70, 50, 80, 255});
    return SpriteOf(cv);
}

std::shared_ptr<engine::Sprite> BackgroundSprite() {
    // A small picture is enough for a plain gradient, because Build stretches it over the whole
    // canvas; 96 x 54 has the same proportions as the 1920 x 1080 reference.
    Canvas cv(96, 54);
    cv.VerticalGradient(t::kBackgroundBottom, t::kBackgroundTop);
    return SpriteOf(cv);
}

// --- building ---

TweenData MoveTo(Vec2 to, float duration, engine::Ease ease) {
    TweenData d;
    // Only the move is switched on; whatever else a tween can change keeps the defaults of
    // TweenData.
    d.move = true;
    d.position = {to.x, to.y, 0};
    d.duration = duration;
    d.easeType = ease;
    return d;
}

// Entry 1 shows, entry 0 hides; showing and hiding each begin with their card sound.
void AddCardSounds(TweenAnimator* a) {
    // Writes to entries 0 and 1 directly, so the animator's data must be filled before this is
    // called.
    a->data[0].performBeginEvent = a->data[1].performBeginEvent = true;
    // The outer list runs parallel to data, with one list of callbacks for each entry.
    a->customBeginEvents = {{[] { PlaySound("CloseCard"); }}, {[] { PlaySound("ShowCard"); }}};
}

// Performs 0 after 1 and 1 after 0; refused while the panel still moves.
std::function<void()> Toggle(TweenAnimator* animator) {
    engine::Ref<TweenAnimator> ref = animator;
    return [ref] {
        // Any state other than 1 leads to showing, and the click does nothing if the animator is
        // gone.
        if (auto* a = ref.get()) a->PerformTween(a->GetCurrentTweenState() == 1 ? 0 : 1);
    };
}

Node* SlidePanel(Node* canvas) {
    // The panel is created at its hidden place so that entry 1, performed on enable, brings it in.
    // Centred at -1300 and 440 wide, it ends at -1080, past the reference screen's left edge at
    // -960.
    Node* n = UiElement(canvas, "SlidePanel", {0.5f, 0.5f}, t::kSlideAway, t::kPanelSize);
    UiImage(n, PanelSprite(t::kSlideColor, LabIcon::Arrow));
    auto* a = n->AddComponent<TweenAnimator>();
    a->data = {MoveTo(t::kSlideAway, t::kSlideOut, t::kSlideOutEase), MoveTo(t::kSlideHome, t::kSlideIn, t::kSlideInEase)};
    a->data[1].performOnEnable = true;
    AddCardSounds(a);
    return n;
}

Node* FadePanel(Node* canvas) {
    Node* n = UiElement(canvas, "FadePanel", {0.5f, 0.5f}, t::kFadeHome, t::kPanelSize);
    UiImage(n, PanelSprite(t::kFadeColor, LabIcon::Moon));
    // Fully clear only before the first entrance; later hiding stops at kFadedAlpha, so the panel
    // remains faintly visible.
    n->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // A child badge: the group fades it with the panel.
    Node* badge = UiElement(n, "FadeBadge", {0.5f, 0.5f}, {150, 200}, {110, 110});
    Canvas cv(110, 110);
    cv.OutlinedEllipse(55, 55, 50, 50, {255, 240, 150, 255}, {230, 180, 70, 255}, 6);
    cv.Star(55, 55, 30, 14, 5, {255, 255, 255, 255});
    UiImage(badge, SpriteOf(cv));
    auto* a = n->AddComponent<TweenAnimator>();
    TweenData out, in;
    out.changeAlpha = in.changeAlpha = true;
    // Only the hiding entry sets a scale below; the showing entry returns to the default scale of
    // TweenData.
    out.changeScale = in.changeScale = true;
    out.alpha = t::kFadedAlpha;
    in.alpha = 1;
    out.scale = {t::kFadedScale, t::kFadedScale, 1};
    out.duration = in.duration = t::kFadeTime;
    out.easeType = engine::Ease::OutCubic;
    in.easeType = engine::Ease::OutBack;
    in.performOnEnable = true;
    // The hiding entry must come first, since AddCardSounds and Toggle choose entries by index.
    a->data = {out, in};
    AddCardSounds(a);
    return n;
}

Node* BouncePanel(Node* canvas) {
    Node* n = UiElement(canvas, "BouncePanel", {0.5f, 0.5f}, t::kBounceAway, t::kPanelSize);
    UiImage(n, PanelSprite(t::kBounceColor, LabIcon::Ball));
    auto* a = n->AddComponent<TweenAnimator>();
    a->data = {MoveTo(t::kBounceAway, t::kLiftOut, t::kLiftEase), MoveTo(t::kBounceHome, t::kDropIn, t::kDropEase)};
    // The delay belongs to the entry, so it applies to the first entrance and to every later
    // showing: the drop ends 1.2 seconds after it is asked for.
    a->data[1].delay = t::kDropDelay;
    a->data[1].performOnEnable = true;
    AddCardSounds(a);
    return n;
}

// The two animators sit on different nodes; the struct only passes their pointers to Build, and
// the nodes keep them.
struct Star {
    TweenAnimator* spin;
    TweenAnimator* colour;
};

// The holder turns; the star inside it takes the colours, so both can run at once.
Star MakeStar(Node* canvas) {
    Node* holder = UiElement(canvas, "StarHolder", {0.5f, 0.5f}, t::kStarHome, {t::kStarSize, t::kStarSize});
    auto* spin = holder->AddComponent<TweenAnimator>();
    TweenData turn;
    turn.rotate = true;
    // Never equal to the reported angle (0..360), so it always turns.
    turn.rotation = {0, 0, -360};
    turn.duration = t::kSpinTurn;
    // Two loops of 0.6 seconds make a spin of 1.2 seconds.
    turn.loopCount = t::kSpinLoops;
    turn.easeType = engine::Ease::InOutSine;
    turn.performBeginEvent = true;
    spin->data = {turn};
    spin->customBeginEvents = {{[] { PlaySound("StickerPickup"); }}};

    Node* star = UiElement(holder, "Star", {0.5f, 0.5f}, {0, 0}, {t::kStarSize, t::kStarSize});
    UiImage(star, StarSprite());
    auto* colour = star->AddComponent<TweenAnimator>();
    // One entry per colour in the tuning header, so adding a colour there also lengthens the cycle
    // of ColorButton.
    for (Color32 c : t::kStarColors) {
        TweenData d;
        d.changeColor = true;
        d.color = c;
        d.duration = t::kColorTime;
        // Lets a quick tap move on to the next colour while the last change is still running.
        d.doNotWaitForComplete = true;
        colour->data.push_back(d);
    }
    return {spin, colour};
}

void MakeButton(Node* canvas, const char* name, int slot, LabIcon icon, std::function<void()> onClick) {
    const float step = t::kButtonSize + t::kButtonGap;
    // Slot 2 is the centre of the row. With a step of 180 + 60 = 240, slot 0 lands at -480 and
    // slot 4 at 480. The slot also picks the button's colour, so it must stay within 0 to 4.
    const float x = (slot - 2) * step;
    Node* b = UiElement(canvas, name, {0.5f, 0.5f}, {x, t::kButtonRowY}, {t::kButtonSize, t::kButtonSize});
    UiImage(b, ButtonSprite(t::kButtonColors[slot], icon));
    // Press and release tweens are built by the button animator from its own scale.
    b->AddComponent<TweenAnimator>();
    b->AddComponent<engine::EventTrigger>();
    b->AddComponent<hairsalon::ButtonAnimator>();
    auto* button = b->AddComponent<engine::Button>();
    // The click sound has its own listener, so it is heard even when the action declines, as
    // during a running spin.
    button->AddListener([] { PlaySound("GeneralClick"); });
    button->AddListener(std::move(onClick));
}

void AddSounds(engine::Scene& scene) {
    SoundLayout layout;
    // These are the names this scene passes to PlaySound; a new sound has to be listed here too.
    layout.ui = {"GeneralClick", "ShowCard", "CloseCard", "FilterClick", "StickerPickup"};
    Node* root = scene.CreateNode("Sounds");
    SceneSoundParents parents = BuildSceneSounds(*root, layout);
    auto* sounds = scene.CreateNode("SoundsController")->AddComponent<hairsalon::SoundsController>();
    sounds->uiSoundsParent = parents.ui;
}

void Build(engine::Scene& scene) {
    AddMainCamera(scene, t::kBackgroundTop);

    // Comes before the panels because their entrances play ShowCard, which needs the controller in
    // place.
    AddSounds(scene);

    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Node* bg = UiElement(canvas, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bgRect = bg->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with a size of zero make the background fill the canvas at any
    // screen shape.
    bgRect->anchorMin = {0, 0};
    bgRect->anchorMax = {1, 1};
    // The background covers the screen but takes no part in hit tests, so it never receives a tap.
    UiImage(bg, BackgroundSprite())->raycastTarget = false;

    Node* slide = SlidePanel(canvas);
    Node* fade = FadePanel(canvas);
    Node* bounce = BouncePanel(canvas);
    Star star = MakeStar(canvas);

    MakeButton(canvas, "SlideButton", 0, LabIcon::Arrow, Toggle(slide->GetComponent<TweenAnimator>()));
    MakeButton(canvas, "FadeButton", 1, LabIcon::Moon, Toggle(fade->GetComponent<TweenAnimator>()));
    MakeButton(canvas, "BounceButton", 2, LabIcon::Ball, Toggle(bounce->GetComponent<TweenAnimator>()));
    // Kept as references and captured by value, because the click handlers outlive this function
    // and its local star.
    engine::Ref<TweenAnimator> spin = star.spin, colour = star.colour;
    MakeButton(canvas, "SpinButton", 3, LabIcon::Star, [spin] {
        // Refused while turning, since resetting the angle below would make the star jump in
        // mid-spin.
        if (!spin || spin->IsObjectTweening()) return;
        // A finished turn reads back as just under 360, which would make the next
        // spin start a turn early: start every spin from exactly 0.
        spin->transform().SetLocalEulerAngles({0, 0, 0});
        spin->PerformTween(0);
    });
    MakeButton(canvas, "ColorButton", 4, LabIcon::Dots, [colour] {
        if (!colour) return;
        PlaySound("FilterClick");
        // Steps through the entries and wraps round: with five colours, entry 4 is followed by
        // entry 0.
        colour->PerformTween((colour->GetCurrentTweenState() + 1) % static_cast<int>(colour->data.size()));
    });
}

}  // namespace

void RegisterUILab() { engine::SceneManager::Register("UILab", Build); }

}  // namespace content
