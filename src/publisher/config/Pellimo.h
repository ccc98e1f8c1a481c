#pragma once
// Pellimo: the publisher's service driver. One long-lived component starts the publisher
// services in their fixed order; the frame's services stage (InstallPublisherServices) ticks
// them in the same order. Its child "AdOverlay" covers the screen (and swallows taps) while
// an ad plays.
#include <string>

#include "engine/core/Component.h"
#include "src/publisher/analytics/FPSTracker.h"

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
    // The frame-rate tracker, started with the services.
    static FPSTracker& fps_tracker() { return fps_tracker_; }
    // Shows or hides the overlay when it exists and differs.
    static void SetOverlay(bool on);

    // The start sequence, in the services' order.
    static void StartServices();
    // The frame-rate tracker's tick, on the instance only.
    static void UpdateFPSTracker();
    // The last step of the services' frame: the overlay shows exactly while an ad plays.
    static void UpdateOverlay();
    // The application is quitting: what the player did reaches the disk.
    static void OnApplicationQuit();

    // Forgets the driver, as a new process would.
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    // What the configuration reports to the remote log, attribution and web analytics.
    static void WireConfigListeners();
    static void ReportConfigSource(const std::string& source);

    static inline Pellimo* instance_ = nullptr;
    static inline engine::Node* adOverlay_ = nullptr;
    static inline FPSTracker fps_tracker_;
    // A source reported before web analytics started (a stored copy loads at once).
    static inline std::string pending_source_;
    static inline bool analytics_started_ = false;
    static inline int scene_handler_ = 0;
};

}  // namespace hairsalon
