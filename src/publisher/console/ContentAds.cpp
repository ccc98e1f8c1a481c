/*
 * Polls the configuration and the ad services and shows their progress in a status label, then
 * replaces that label with one row per ad unit. Start creates the label, SetStatus rewords it, and
 * MakeRows ends the polling by clearing waiting_for_app_config.
 */
#include "src/publisher/console/ContentAds.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/AdServiceData.h"

namespace hairsalon {

void ContentAds::Start() {
    engine::RectTransform* panel = scroll_panel.get();
    // Without a panel or template there is no label, and SetStatus then does nothing.
    if (!panel || status_template.empty()) return;
    if (engine::Node* status = engine::Resources::Instantiate(status_template, &panel->node()))
        loading_app_config = status->GetComponentInChildren<engine::Text>(true);
}

void ContentAds::SetStatus(const char* words) {
    if (engine::Text* label = loading_app_config.get(); label && label->text != words) label->text = words;
}

void ContentAds::Update() {
    if (!waiting_for_app_config) return;
    switch (AppConfig::state()) {
        case AppConfig::STATE_LOADING: SetStatus("Loading AppConfig..."); break;
        case AppConfig::STATE_LOADED:
            if (AdServices::state() == AdServices::STATE_ENABLED) {
                MakeRows();
            } else if (AdServices::state() == AdServices::STATE_DISABLED) {
                // The waiting flag stays set, so rows still appear if the services become enabled
                // later.
                SetStatus("Ad services are disabled.");
            } else {
                SetStatus("Loading ad services");
            }
            break;
        case AppConfig::STATE_FAILED: SetStatus("Failed to load AppConfig."); break;
        case AppConfig::STATE_DISABLED: SetStatus("AppConfig is disabled."); break;
        default: break;
    }
}

void ContentAds::MakeRows() {
    // The label shares the rows' parent, so it is removed before the rows are added.
    if (engine::Text* label = loading_app_config.get()) engine::DestroyImmediate(&label->node());
    engine::RectTransform* panel = scroll_panel.get();
    if (panel && !row_template.empty()) {
        for (const std::shared_ptr<AdData>& unit : AdServices::unique_ads()) {
            engine::Node* row = engine::Resources::Instantiate(row_template, &panel->node());
            auto* data = row ? row->GetComponent<AdServiceData>() : nullptr;
            // A row without an AdServiceData component is passed over, and the next unit is tried.
            if (!data) continue;
            data->Init(unit);
            ad_service_data.emplace_back(data);
        }
    }
    // Cleared even if no row was made: units added afterwards get none.
    waiting_for_app_config = false;
}

}  // namespace hairsalon
