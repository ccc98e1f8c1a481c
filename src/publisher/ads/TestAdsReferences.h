#pragma once
// TestAdsReferences: the labels of the test network's placeholder screen that its controller
// writes: the location keyword, the ad type and the countdown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hairsalon {

class TestAdsReferences : public engine::Component {
public:
    engine::Ref<engine::Text> location;
    engine::Ref<engine::Text> type;
    engine::Ref<engine::Text> countdown;
};

}  // namespace hairsalon
