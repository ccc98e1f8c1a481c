#pragma once
// CharNotificationController: on the selection screen, a little note from the character
// whose last hairstyle is the oldest: one of its texts at random and her picture (the
// images are named after the characters). Once five minutes have passed since that
// hairstyle, the note comes in (tween 1), once; its voice is "<Name>Notification".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace hairsalon {

class TweenAnimator;

class CharNotificationController : public engine::Component {
public:
    // Seconds after the hairstyle until the note comes in.
    static constexpr double NOTIFICATION_DELAY = 300;

    std::vector<engine::Ref<engine::Node>> texts;
    std::vector<engine::Ref<engine::Image>> characterImages;
    engine::Ref<TweenAnimator> animator;
    bool notificationShown = false;
    // The earliest stored moment and its image; -1 when no character has one.
    double earliestTimestamp = 0;
    int earliestIndex = -1;

    // The voice of the character shown.
    void PlayNotificationAppearSound();
    // Her name, empty when none is shown.
    std::string ShownCharacter() const;

    void Start() override;
    void Update() override;
};

}  // namespace hairsalon
