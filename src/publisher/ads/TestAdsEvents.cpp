/*
 * Drives the placeholder's countdown and passes both ways of closing it to TestAdsController.
 */
#include "src/publisher/ads/TestAdsEvents.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "src/publisher/ads/TestAdsController.h"
#include "src/publisher/ads/TestAdsReferences.h"

namespace hairsalon {

void TestAdsEvents::CloseCompleted() { TestAdsController::Close(true); }

void TestAdsEvents::CloseNotCompleted() { TestAdsController::Close(false); }

void TestAdsEvents::Update() {
    remaining -= engine::Time::deltaTime();
    // Rounded up, so 9.2 seconds left reads 10 and 0.3 reads 1; the clamp keeps a long last frame
    // from showing a negative number.
    if (auto* refs = GetComponent<TestAdsReferences>())
        if (engine::Text* label = refs->countdown.get())
            label->text = std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0))));
    if (remaining <= 0) CloseCompleted();
}

}  // namespace hairsalon
