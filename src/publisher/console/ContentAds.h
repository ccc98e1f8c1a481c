#pragma once
// ContentAds: the console's ads page. Until the mediation has its units it says what it
// waits for (the configuration, the ad services); then it makes a row (AdServiceData) per ad
// unit, once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hairsalon {

class AdServiceData;

class ContentAds : public engine::Component {
public:
    // Templates of a unit row and of the status label.
    std::string row_template;
    std::string status_template;
    // Parent of the rows and the status label.
    engine::Ref<engine::RectTransform> scroll_panel;
    std::vector<engine::Ref<AdServiceData>> ad_service_data;
    engine::Ref<engine::Text> loading_app_config;
    bool waiting_for_app_config = true;

    void Start() override;
    void Update() override;

private:
    void SetStatus(const char* words);
    void MakeRows();
};

}  // namespace hairsalon
