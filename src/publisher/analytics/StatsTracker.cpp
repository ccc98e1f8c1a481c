/*
 * Completes an ad-tracking address with the application's identity and passes it to
 * ReportRequests, provided the configuration enables tracking.
 */
#include "src/publisher/analytics/StatsTracker.h"

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {
namespace {

// Whether the query already has this key (after "?" or "&").
bool HasKey(const std::string& url, const std::string& key) {
    // The leading delimiter and trailing "=" force a whole-key match: "&xplatform=" does not count
    // as "platform", but an empty "&platform=" does.
    return url.find("?" + key + "=") != std::string::npos || url.find("&" + key + "=") != std::string::npos;
}

void AddMissing(std::string& url, const char* key, const std::string& value) {
    // Joins with "&", so the address must already have a query: "?a=1" becomes
    // "?a=1&platform=android".
    if (!HasKey(url, key)) url += std::string("&") + key + "=" + engine::Http::Escape(value);
}

}  // namespace

std::string StatsTracker::CompleteUrl(const std::string& url) {
    std::string complete = url;
    AddMissing(complete, "platform", AppConfig::platform_name());
    AddMissing(complete, "bundle_id", SystemUtils::GetBundleID());
    AddMissing(complete, "app_version", engine::Device::version());
    return complete;
}

bool StatsTracker::CallUrl(const std::string& url) {
    if (!AppConfig::settings().ad_tracker_enabled) return false;
    const std::string complete = CompleteUrl(url);
    SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, "StatsTracker CallUrl (url: " + complete + ")");
    // False here means the request was refused, although the line above has already logged it.
    return ReportRequests::Send(CHANNEL, complete);
}

}  // namespace hairsalon
