#pragma once
// TestAdsEvents: the placeholder screen's two buttons, and its countdown: when it runs out
// the ad has played to its end and closes as completed, as a video does.
#include "engine/core/Component.h"

namespace hairsalon {

class TestAdsEvents : public engine::Component {
public:
    // Seconds of frame time left to play.
    double remaining = 0;

    void CloseCompleted();
    void CloseNotCompleted();
    void Update() override;
};

}  // namespace hairsalon
