/*
 * Fills six labels with the ad timers and the counts of ads shown. Start writes a placeholder
 * after each name, and Update replaces it on frames where the configuration is loaded and the ad
 * services are enabled; on other frames the labels keep what they last showed. Each line is built
 * in the one member string line_ and then put on its label by Apply, so one label must be finished
 * before the next is begun.
 */
#include "src/publisher/console/ContentStats.h"

#include "engine/ui/Text.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/ConsoleNumbers.h"

namespace hairsalon {
namespace {
constexpr const char* kNotInitialized = "AdServices Not Initialized";
}  // namespace

void ContentStats::Start() {
    // The names are spelled again in Update and must match, or a caption would change at the first
    // update.
    const std::pair<engine::Text*, const char*> labels[] = {
        {text_forced_ads_timeout.get(), "Forced Ads Timeout: "},
        {text_forced_ads_branch_end_timeout.get(), "Forced Ads Branch End Timeout: "},
        {text_interstitial_show_counter.get(), "Interstitials Shown: "},
        {text_interstitial_video_show_counter.get(), "Interstitial Videos Shown: "},
        {text_rewarded_show_counter.get(), "Rewarded Videos Shown: "},
        {text_total_ads_shown_counter.get(), "Total Ads Shown: "},
    };
    for (auto [label, name] : labels) {
        line_.assign(name).append(kNotInitialized);
        Apply(label);
    }
}

void ContentStats::Update() {
    if (AppConfig::state() != AppConfig::STATE_LOADED || AdServices::state() != AdServices::STATE_ENABLED) return;
    SetTimer(text_forced_ads_timeout.get(), "Forced Ads Timeout: ", AdServices::forced_ads_timeout());
    SetTimer(text_forced_ads_branch_end_timeout.get(), "Forced Ads Branch End Timeout: ",
             AdServices::forced_location_branch_end_timeout());
    SetCount(text_interstitial_show_counter.get(), "Interstitials Shown: ", AdServices::interstitials_shown());
    SetCount(text_interstitial_video_show_counter.get(), "Interstitial Videos Shown: ",
             AdServices::interstitial_videos_shown());
    SetCount(text_rewarded_show_counter.get(), "Rewarded Videos Shown: ", AdServices::rewarded_videos_shown());
    SetCount(text_total_ads_shown_counter.get(), "Total Ads Shown: ", AdServices::total_shown());
}

void ContentStats::SetTimer(engine::Text* label, const char* name, double seconds) {
    line_.assign(name);
    // Zero and negative times both read as ready: 12.5 is written as a number, 0 and -3 give
    // "Ready To Show".
    if (seconds > 0) ConsoleNumbers::AppendDecimal(line_, seconds, false);
    else line_ += "Ready To Show";
    Apply(label);
}

void ContentStats::SetCount(engine::Text* label, const char* name, int count) {
    line_.assign(name);
    ConsoleNumbers::AppendInt(line_, count);
    Apply(label);
}

void ContentStats::Apply(engine::Text* label) {
    // The helpers run every frame, so the comparison spares the label a write when its line has
    // not changed.
    if (label && label->text != line_) label->text = line_;
}

}  // namespace hairsalon
