/*
 * Builds the placeholder ad in code and keeps track of one screen at a time, held with the close
 * handler in function-local statics. Show replaces the screen that is up. The buttons and the
 * countdown both reach Close through the TestAdsEvents component on the screen, and Close passes
 * the result to the handler, which has to be set beforehand for anyone to learn of it.
 */
#include "src/publisher/ads/TestAdsController.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/TestAdsEvents.h"
#include "src/publisher/ads/TestAdsReferences.h"

namespace hairsalon {
namespace {

// Above every game canvas and the driver's overlay.
constexpr int kScreenSortingOrder = 30001;
const engine::Color kBackground{0.15f, 0.19f, 0.38f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kCountdown{1, 0.84f, 0.25f, 1};
const engine::Color kCompleted{0.30f, 0.69f, 0.31f, 1};
const engine::Color kNotCompleted{0.90f, 0.36f, 0.30f, 1};

// Function-local, so the object is built at first use and is ready even during static
// initialization, whatever the order of the source files.
TestAdsController::CloseHandler& handler() {
    static TestAdsController::CloseHandler h;
    return h;
}

engine::Ref<engine::Node>& shown() {
    static engine::Ref<engine::Node> s;
    return s;
}

// The constant exists for its initializer, which registers Reset during static initialization.
const bool kResetRegistered = engine::ResetRegistry::Register("TestAdsController", [] { TestAdsController::Reset(); });

engine::RectTransform* Place(engine::Node* node, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->sizeDelta = size;
    return rect;
}

engine::Text* Label(engine::Node* parent, const char* name, const std::string& text, engine::Vec2 position,
                    float font_size, engine::Color color, bool bold = false) {
    engine::Node* node = engine::Node::Create(name, parent);
    Place(node, position, {1600, font_size * 1.6f});
    auto* label = node->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = font_size;
    label->bold = bold;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    return label;
}

// The parent must already carry TestAdsEvents, which is why BuildScreen adds it before the
// buttons. The listener holds it through a Ref and checks it on each press, so a press without a
// live component does nothing. The name is also the text on the button.
void CloseButton(engine::Node* parent, const char* name, engine::Vec2 position, engine::Color color, bool completed) {
    engine::Node* node = engine::Node::Create(name, parent);
    Place(node, position, {620, 150});
    node->AddComponent<engine::Image>()->color = color;
    auto* button = node->AddComponent<engine::Button>();
    auto* events = parent->GetComponent<TestAdsEvents>();
    engine::Ref<TestAdsEvents> target(events);
    button->AddListener([target, completed] {
        if (TestAdsEvents* e = target.get()) completed ? e->CloseCompleted() : e->CloseNotCompleted();
    });
    engine::Text* label = Label(node, "Label", name, {0, 0}, 52, kWhite, true);
    // Label made a box of 1600 by 83.2 (52 times 1.6); it is fitted to the button here.
    label->GetComponent<engine::RectTransform>()->sizeDelta = {620, 150};
    label->raycastTarget = false;
}

}  // namespace

engine::Node* TestAdsController::BuildScreen(const std::string& type, const std::string& keyword) {
    engine::Node* screen = engine::Node::Create(SCREEN_NAME);
    engine::SceneManager::DontDestroyOnLoad(screen);
    screen->AddComponent<engine::Canvas>()->sortingOrder = kScreenSortingOrder;
    auto* events = screen->AddComponent<TestAdsEvents>();
    // Only a rewarded video gets 10 seconds; an interstitial video gets 5, and so does the type
    // "undefined" that TestAdsWrapper can pass.
    events->remaining = type == AdData::TYPE_VIDEO ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
    auto* refs = screen->AddComponent<TestAdsReferences>();

    engine::Node* background = engine::Node::Create("Background", screen);
    auto* rect = background->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    background->AddComponent<engine::Image>()->color = kBackground;  // takes every tap

    Label(screen, "Title", "Test ad", {0, 360}, 96, kWhite, true);
    refs->location = Label(screen, "Location", keyword, {0, 200}, 64, kWhite);
    refs->type = Label(screen, "Type", type, {0, 100}, 56, kWhite);
    refs->countdown = Label(screen, "Countdown", "", {0, -80}, 150, kCountdown, true);
    CloseButton(screen, "CloseCompleted", {-360, -360}, kCompleted, true);
    CloseButton(screen, "CloseNotCompleted", {360, -360}, kNotCompleted, false);
    return screen;
}

void TestAdsController::SetCloseHandler(CloseHandler h) { handler() = std::move(h); }

void TestAdsController::Show(const std::string& type, const std::string& keyword) {
    // The screen being replaced goes without a call to the close handler.
    if (engine::Node* old = shown().get()) engine::DestroyImmediate(old);
    shown() = BuildScreen(type, keyword);
}

void TestAdsController::Close(bool completed) {
    engine::Node* screen = shown().get();
    if (!screen) return;
    // Forgotten before the handler runs, so that the handler may call Show and have its new screen
    // kept. It also makes the close count once: a second Close, from a button or from a countdown
    // still at zero, finds no screen and reports nothing.
    shown().Reset();
    engine::Destroy(screen);
    if (handler()) handler()(completed);
}

engine::Node* TestAdsController::screen() { return shown().get(); }

void TestAdsController::Reset() {
    handler() = nullptr;
    // The node is only forgotten here, not destroyed.
    shown().Reset();
}

}  // namespace hairsalon
