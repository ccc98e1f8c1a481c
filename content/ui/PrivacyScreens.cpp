/*
 * Builds three full-screen overlays for adults (the policy panel, the popup for a policy that did
 * not load, and the parental gate) and registers one builder per template key. A builder turns the
 * bare root it is given into a stretched canvas, lays a dimming image over what is below, then
 * puts a card with its parts on top. Parts that need behaviour take their names from constants of
 * the publisher classes and get no click handler here, so those names are the link between look
 * and behaviour.
 */
#include "content/ui/PrivacyScreens.h"

#include <string>

#include "content/sounds/SoundBank.h"
#include "content/ui/PrivacyScreensTuning.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/publisher/privacy/ParentalGate.h"
#include "src/publisher/privacy/PrivacyPolicyCallbacks.h"
#include "src/publisher/privacy/PrivacyPolicyPanel.h"
#include "src/publisher/privacy/PrivacyPolicyPopupController.h"

namespace content {
namespace {
namespace t = privacy_tuning;
using engine::Node;
using engine::Vec2;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Anchors at opposite corners with a zero size delta make the root as large as its parent at any
// resolution. The order keeps the layers apart: panel 31000, popup 31100, gate 31200.
void ScreenRoot(Node& root, int order) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    root.AddComponent<engine::Canvas>()->sortingOrder = order;
}

// The game behind, dimmed; it takes the taps that miss the screen's card.
Node* Dim(Node& root, const char* name) {
    Node* dim = Node::Create(name, &root);
    auto* rect = dim->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    dim->AddComponent<engine::Image>()->color = engine::Color::From32(t::kDim);
    return dim;
}

// The sprite is drawn at the card's own size, so its 60-pixel corners are not stretched. Parts are
// then placed relative to the card's centre.
Node* Card(Node& root, const char* name, Vec2 size) {
    Node* card = UiElement(&root, name, kCentre, {0, 0}, size);
    UiImage(card, CardSprite(static_cast<int>(size.x), static_cast<int>(size.y), t::kCard, 60));
    return card;
}

// A press that squashes the part and springs back, with a click: what the popup's relays play.
void AddPress(Node* part) {
    auto clip = engine::AnimationClip::Create(hairsalon::PrivacyPolicyCallbacks::PRESSED_STATE, t::kPressSeconds);
    // With a press of 0.25 s the part is smallest, 0.86 of its size, at 0.1 s and back to full
    // size at the end.
    clip->AddTrack(engine::AnimatedProperty::LocalScale).keys = {
        {0, {1, 1, 1}}, {t::kPressSeconds * 0.4f, {0.86f, 0.86f, 1}}, {t::kPressSeconds, {1, 1, 1}}};
    auto* animator = part->AddComponent<engine::Animator>();
    animator->AddState("Idle");
    animator->AddState(hairsalon::PrivacyPolicyCallbacks::PRESSED_STATE, clip);
    // The way back needs no condition: the state leaves for Idle once its clip has played through.
    animator->AddTransition({hairsalon::PrivacyPolicyCallbacks::PRESSED_STATE, "Idle", {}, true, 1.0f});
    auto* click = part->AddComponent<engine::AudioSource>();
    click->SetClip(SoundBank::Get("GeneralClick"));
    click->SetOutputGroup("Effects");
}

// A wide button with words on it (grown-ups read these).
Node* WordButton(Node* parent, const char* name, const char* words, Vec2 position) {
    // The label is a child named after the button, raised 4 pixels from its centre. The Button
    // component is left without a handler.
    Node* button = UiElement(parent, name, kCentre, position, t::kWideButton);
    UiImage(button, CardSprite(static_cast<int>(t::kWideButton.x), static_cast<int>(t::kWideButton.y), t::kButton, 56));
    UiLabel(button, std::string(name) + "Label", words, kCentre, {0, 4}, t::kWideButton, 44, {255, 255, 255, 255});
    button->AddComponent<engine::Button>();
    return button;
}

// Centred 80 pixels in from the card's top right corner. On the 1500 x 920 panel that is (670,
// 380), which leaves 20 pixels between the 120-pixel button and both edges.
Node* CloseButton(Node* card, const char* name, Vec2 cardSize) {
    return UiButton(card, name, kCentre, {cardSize.x / 2 - 80, cardSize.y / 2 - 80}, t::kCloseButton, t::kClose,
                    Icon::Back, nullptr);
}

void BuildPanel(Node& root) {
    ScreenRoot(root, t::kPanelOrder);
    Dim(root, "PrivacyPolicyPanelBackground");
    Node* card = Card(root, "PrivacyPolicyPanelCard", t::kPanelSize);
    UiLabel(card, "PrivacyPolicyTitle", "Privacy policy", kCentre, {0, t::kPanelSize.y / 2 - 90}, {1000, 100}, 64,
            t::kInk);
    // The policy's text scrolls inside a clipped view.
    using Panel = hairsalon::PrivacyPolicyPanel;
    // The view spans y from -255 to 305, between the title's lower edge at 320 and the browser
    // button's upper edge at -295. Making it taller soon runs into one of them.
    Node* view = UiElement(card, Panel::VIEW_NAME, kCentre, {0, 25}, t::kPolicyTextSize);
    view->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // takes the drags
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    Node* content = Node::Create(Panel::CONTENT_NAME, view);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    // Stretched over the view's width and hung from its top edge by the pivot, so added height
    // grows downward and the first line stays put. It starts as tall as the view, 560, which
    // leaves nothing to scroll until it is made taller.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, t::kPolicyTextSize.y};
    scroll->content = contentRect;
    Node* text = Node::Create(Panel::TEXT_NAME, content);
    auto* textRect = text->AddComponent<engine::RectTransform>();
    // The text fills the content node, so a change of that node's height carries over to it.
    textRect->anchorMin = {0, 0};
    textRect->anchorMax = {1, 1};
    textRect->sizeDelta = {0, 0};
    auto* label = text->AddComponent<engine::Text>();
    label->fontSize = t::kPolicyFont;
    label->alignment = engine::TextAnchor::UpperLeft;
    label->color = engine::Color::From32(t::kInk);
    // Lets a drag that starts on the words reach the view's image behind them.
    label->raycastTarget = false;
    WordButton(card, hairsalon::PrivacyPolicyPanel::BROWSER_NAME, "Open in the browser",
               {0, -t::kPanelSize.y / 2 + 100});
    CloseButton(card, hairsalon::PrivacyPolicyPanel::CLOSE_NAME, t::kPanelSize);
}

void BuildPopup(Node& root) {
    using Popup = hairsalon::PrivacyPolicyPopupController;
    ScreenRoot(root, t::kPopupOrder);
    Dim(root, Popup::BACKGROUND_NAME);
    Node* card = Card(root, Popup::MAIN_NAME, t::kPopupSize);
    UiLabel(card, "PrivacyPolicyPopupMessage",
            "The privacy policy could not be loaded.\nPlease check the connection\nand try again.", kCentre, {0, 70},
            {980, 240}, 38, t::kInk);
    // Both of the popup's buttons get an animator and a sound from AddPress, which the buttons of
    // the other two screens go without.
    AddPress(WordButton(card, Popup::TRY_AGAIN_NAME, "Try again", {0, -t::kPopupSize.y / 2 + 110}));
    AddPress(CloseButton(card, Popup::CLOSE_NAME, t::kPopupSize));
}

void BuildGate(Node& root) {
    using Gate = hairsalon::ParentalGate;
    ScreenRoot(root, t::kGateOrder);
    // The Button on the dimming image makes a tap beside the card a click that the gate can listen
    // for.
    Dim(root, Gate::BACKGROUND_NAME)->AddComponent<engine::Button>();
    Node* card = Card(root, "ParentalGatePanel", t::kGateSize);
    UiLabel(card, Gate::QUESTION_NAME, "", kCentre, {0, 290}, {1000, 170}, 50, t::kInk);
    UiLabel(card, Gate::ANSWER_NAME, "_ _", kCentre, {0, 130}, {400, 110}, 84, t::kInk);
    Node* keypad = UiElement(card, Gate::KEYPAD_NAME, kCentre, {0, -170}, {1000, 400});
    const float step = t::kKeySize + t::kKeyGap;
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit 3 gives 12 % 10 % 5 = column 2, so x = 0 in the upper row. Digit 0 gives 9 % 10 %
        // 5 = column 4, so x = 360 in the lower row, right after 9.
        const int column = (digit + 9) % 10 % 5, row = digit >= 1 && digit <= 5 ? 0 : 1;  // 1-5 above, 6-9 and 0 below
        Node* key = UiElement(keypad, Gate::DIGIT_PREFIX + std::to_string(digit), kCentre,
                              {(column - 2) * step, row == 0 ? step / 2 : -step / 2}, {t::kKeySize, t::kKeySize});
        UiImage(key, CardSprite(static_cast<int>(t::kKeySize), static_cast<int>(t::kKeySize), t::kKey, 40));
        UiLabel(key, "Digit", std::to_string(digit), kCentre, {0, 4}, {t::kKeySize, t::kKeySize}, 72,
                {255, 255, 255, 255});
        key->AddComponent<engine::Button>();
    }
    CloseButton(card, Gate::CLOSE_NAME, t::kGateSize);
}

}  // namespace

// Hands over the builder functions without running them. It has to come before a service asks for
// one of these templates.
void RegisterPrivacyScreens() {
    engine::Resources::RegisterTemplate(hairsalon::PrivacyPolicyPanel::TEMPLATE, BuildPanel);
    engine::Resources::RegisterTemplate(hairsalon::PrivacyPolicyPopupController::TEMPLATE, BuildPopup);
    engine::Resources::RegisterTemplate(hairsalon::ParentalGate::TEMPLATE, BuildGate);
}

}  // namespace content
