#pragma once
// Pellimo: the publisher's service driver. One long-lived component starts the publisher
// services in their fixed order and ticks them every frame in the same order; its child
// "AdOverlay" covers the screen (and swallows taps) while an ad plays.
#include "engine/core/Component.h"

namespace engine {
class Node;
}

namespace hairsalon {

class Pellimo : public engine::Component {
public:
    static constexpr const char* AD_OVERLAY_NAME = "AdOverlay";

    // Builds the driver's object with its overlay and keeps it across scene changes.
    static Pellimo* Create();
    static Pellimo* instance() { return instance_; }
    static engine::Node* adOverlay() { return adOverlay_; }
    // Shows or hides the overlay when it exists and differs.
    static void SetOverlay(bool on);

    // The start sequence, in the services' order.
    static void StartServices();
    // One frame of every service, in the same order; nothing without a driver.
    static void UpdateServices();
    // The application is quitting: what the player did reaches the disk.
    static void OnApplicationQuit();

    // Forgets the driver, as a new process would.
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Pellimo* instance_ = nullptr;
    static inline engine::Node* adOverlay_ = nullptr;
};

}  // namespace hairsalon
