#include "src/publisher/ads/NetworkAdapter.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/privacy/PrivacySettings.h"

namespace hairsalon {

NetworkAdapter::NetworkAdapter(int id, std::string prefix, std::optional<SDKDebug::ServiceName> channel,
                               std::vector<std::string> served)
    : prefix_(std::move(prefix)), channel_(channel), served_(std::move(served)) {
    service_id = id;
}

bool NetworkAdapter::Serves(const std::string& type) const {
    return std::find(served_.begin(), served_.end(), type) != served_.end();
}

template <class F>
std::optional<bool> NetworkAdapter::Guarded(const char* operation, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        engine::Log::Info(prefix_ + " " + operation + " exception: " + e.what());
    } catch (...) {
        engine::Log::Info(prefix_ + " " + operation + " exception: unknown error");
    }
    return std::nullopt;
}

bool NetworkAdapter::LoadAd(AdData& ad, const AdPreferences* ad_load_preferences) {
    // An adapter that never started (no credentials) asks its network for nothing.
    if (state == STATE_DISABLED || ad.state != AdData::STATE_EMPTY || !Serves(ad.type)) return false;
    return Guarded("LoadAd", [&] { return Load(ad, ad_load_preferences); }).value_or(false);
}

bool NetworkAdapter::ShowAd(AdData& ad) {
    const int before = state;
    last_show_id_ = show_id;
    std::optional<bool> shown = Guarded("ShowAd", [&] {
        AdService::ShowAd(ad);
        // A new show starts unwatched: a flag left from the last one must not pay this one.
        completed = false;
        return Show(ad);
    });
    // The SDK's show call failed: no ad went up, so the adapter is not showing one (a show
    // lock left behind would end, paid, five seconds later).
    if (!shown) state = before;
    return shown.value_or(false);
}

const std::string& NetworkAdapter::KeyInForce(const std::string& key, const std::string& key_no_comp) {
    return PrivacySettings::NetworkPrivacy().use_no_comp_keys ? key_no_comp : key;
}

void NetworkAdapter::Line(const std::string& text) const {
    if (channel_) SDKDebug::Log(*channel_, prefix_ + ": " + text);
}

void NetworkAdapter::Rewarded() {
    // Nothing is watched before it opens: a reward before this show started is the last
    // show's, come late, and pays nothing of this one.
    if (!ad_started) return AdRewarded(last_show_id_);
    completed = true;
    AdRewarded(show_id);
}

}  // namespace hairsalon
