/*
 * Shows one ad unit as a line of text and a coloured button, both refreshed by polling in Update.
 * Init finds the widgets and binds the button to ShowAd, which passes a loaded unit to its service
 * and then records that service as the active one. The unit is held weakly, so a row whose unit is
 * gone keeps its last text and ignores presses.
 */
#include "src/publisher/console/AdServiceData.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdService.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/console/ConsoleNumbers.h"

namespace hairsalon {

void AdServiceData::Init(const std::shared_ptr<AdData>& unit) {
    ad_data = unit;
    button_obj = node().FindChild(BUTTON_NAME);
    title_obj = node().FindChild(TITLE_NAME);
    if (engine::Node* button = button_obj.get()) {
        button_image = button->GetComponent<engine::Image>();
        button_text = button->GetComponentInChildren<engine::Text>(true);
        if (auto* b = button->GetComponent<engine::Button>()) {
            // The listener keeps a Ref and tests it on each press, so it does not rely on a raw
            // pointer to the row.
            engine::Ref<AdServiceData> self(this);
            b->AddListener([self] {
                if (AdServiceData* row = self.get()) row->ShowAd();
            });
        }
    }
    UpdateTitle();
}

void AdServiceData::AppendTitle(std::string& out, const AdData& unit) {
    if (unit.ad_service) out += unit.ad_service->title;
    out += ", type: ";
    out += unit.type;
    // A negative max_attempts means no limit.
    const bool unlimited = unit.max_attempts < 0;
    out += ", max load attempts: ";
    if (unlimited) out += "unlimited";
    else ConsoleNumbers::AppendInt(out, unit.max_attempts);
    out += ", loads left: ";
    // A negative attempt counts as nothing used: with a maximum of 5, attempt -1 reads 5 and
    // attempt 2 reads 3.
    if (unlimited) out += "unlimited";
    else ConsoleNumbers::AppendInt(out, unit.attempt < 0 ? unit.max_attempts : unit.max_attempts - unit.attempt);
    out += ", next load: ";
    if (unit.state == AdData::STATE_LOADING || unit.state == AdData::STATE_LOADED) {
        out += "0.00s";
    } else if (unlimited || unit.max_attempts - unit.attempt > 0) {
        ConsoleNumbers::AppendDecimal(out, unit.preload_timeout, true);
        out += "s";
    } else {
        // The budget is used up, so no wait time applies.
        out += "next session";
    }
    out += ".";
}

void AdServiceData::UpdateTitle() {
    std::shared_ptr<AdData> unit = ad_data.lock();
    engine::Node* title = title_obj.get();
    auto* label = title ? title->GetComponent<engine::Text>() : nullptr;
    if (!unit || !label) return;
    // title_ is a member so that its storage is reused from frame to frame; the label is written
    // only when the words differ.
    title_.clear();
    AppendTitle(title_, *unit);
    if (label->text != title_) label->text = title_;
}

void AdServiceData::Update() {
    UpdateTitle();
    std::shared_ptr<AdData> unit = ad_data.lock();
    if (!unit) return;
    const char* words = "Empty";
    engine::Color color = empty_color;
    if (unit->state == AdData::STATE_LOADED) words = "Loaded", color = loaded_color;
    else if (unit->state == AdData::STATE_LOADING) words = "Loading", color = loading_color;
    if (engine::Text* label = button_text.get(); label && label->text != words) label->text = words;
    if (engine::Image* image = button_image.get()) image->color = color;
}

void AdServiceData::ShowAd() {
    std::shared_ptr<AdData> unit = ad_data.lock();
    // The button stays pressable in every state, so the check for a loaded unit is made here.
    if (!unit || unit->state != AdData::STATE_LOADED || !unit->ad_service) return;
    // An ad the game asked for is up: a second one would take over the mediation's record of it.
    if (AdServices::state() == AdServices::STATE_SHOWING_AD) return;
    AdService* service = unit->ad_service;
    bool shown = false;
    try {
        shown = service->ShowAd(*unit);
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("Console: ShowAd exception: ") + e.what());
    }
    // A refusal and an exception both end here, leaving the active service and its location as
    // they were.
    if (!shown) return;
    AdServices::SetActiveService(service);
    service->location_showing = unit->ad_location;
}

}  // namespace hairsalon
