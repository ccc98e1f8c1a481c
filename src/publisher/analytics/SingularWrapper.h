#pragma once
// SingularWrapper: starts the attribution SDK once per process with the configuration's
// credentials (always limiting data sharing and marking the user as under 13, as a
// children's game must) and sends its events. Its component (on the service driver's object)
// sends "first_open" once on the first run, five seconds of frame time after the start.
#include <string>

#include "engine/core/Component.h"

namespace hairsalon {

class SingularWrapper : public engine::Component {
public:
    static constexpr double FIRST_OPEN_TIMEOUT = 5.0;  // seconds of frame time

    // Empty credentials stop all tracking and leave the SDK silent.
    static void Init(const std::string& key, const std::string& secret);
    static void AppOpenEvent();
    static void FirstAppOpenEvent();
    static void TrackEvent(const std::string& name);
    static void TrackAdImpressionEvent(const std::string& network, const std::string& type, int count);
    static void TrackMonetisedAdImpressionEvent(const std::string& network, const std::string& type, int count);

    static bool initialized() { return initialized_; }
    static bool first_open_tracked() { return first_open_tracked_; }

    void Update() override;
    static void Reset();

    double first_open_timeout = FIRST_OPEN_TIMEOUT;

private:
    static inline bool initialized_ = false;
    static inline bool init_called_ = false;
    static inline bool first_open_tracked_ = false;
};

}  // namespace hairsalon
