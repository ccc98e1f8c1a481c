/*
 * Reports ad-stack errors as GET requests whose query carries the event and the application's
 * identity. Init copies the switch, endpoint and budget from AppConfig, so it has to run once a
 * configuration is in force; until then LogEvent discards events rather than queueing them.
 * Accepted events pass through EventUrl to ReportRequests, which may still refuse them.
 */
#include "src/publisher/analytics/ScribbetWrapper.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {

void ScribbetWrapper::Init() {
    const AppConfigSettings& settings = AppConfig::settings();
    enabled_ = settings.scribbet_enabled;
    logging_url_ = settings.scribbet_url;
    max_events_per_session_ = settings.scribbet_max_events;
    // Must be set before the test event, which LogEvent would otherwise discard. That event uses
    // the same budget: with a limit of 3, two remain for real errors.
    initialized_ = true;
    LogError(LOG_CATEGORY_NONE, LOG_OBJECT_NONE, LOG_TYPE_NONE, "test event");
}

void ScribbetWrapper::LogError(const std::string& category, const std::string& object, const std::string& type,
                               const std::string& message) {
    LogEvent(category, object, type, message);
}

void ScribbetWrapper::LogEvent(const std::string& category, const std::string& object, const std::string& type,
                               const std::string& message) {
    if (!initialized_ || !enabled_ || logging_url_.empty()) return;
    if (events_logged_ >= max_events_per_session_) return;
    // Counted before Send and whatever it returns, so a request dropped there still uses up
    // budget.
    ++events_logged_;
    ReportRequests::Send(CHANNEL, EventUrl(category, object, type, message));
}

// Appends its own "?", so the configured endpoint must not already carry a query. Escaping keeps
// an "&" or "=" inside a message from splitting the parameters.
std::string ScribbetWrapper::EventUrl(const std::string& category, const std::string& object,
                                      const std::string& type, const std::string& message) {
    using engine::Http;
    // "plaform" is the key the endpoint reads.
    return logging_url_ + "?category=" + Http::Escape(category) + "&object=" + Http::Escape(object) +
           "&type=" + Http::Escape(type) + "&msg=" + Http::Escape(message) +
           "&plaform=" + Http::Escape(AppConfig::platform_name()) +
           "&bundle_id=" + Http::Escape(SystemUtils::GetBundleID()) +
           "&app_version=" + Http::Escape(engine::Device::version()) +
           "&production_app_id=" + Http::Escape(AppConfig::production_app_id());
}

// The service id is the index into the table, so the order of entries must follow the ids. Slot 0
// is a filler: id 5 gives "ads_admob", 20 the last entry, while 0, negative ids and 21 give
// "none".
const char* ScribbetWrapper::GetAdNetworkObjectByServiceID(int id) {
    static constexpr const char* kObjects[] = {
        LOG_OBJECT_NONE,           LOG_OBJECT_ADS_CHARTBOOST, LOG_OBJECT_ADS_INMOBI,   LOG_OBJECT_ADS_SUPERAWESOME,
        LOG_OBJECT_ADS_KIDOZ,      LOG_OBJECT_ADS_ADMOB,      LOG_OBJECT_ADS_APPLOVIN, LOG_OBJECT_ADS_IRONSOURCE,
        LOG_OBJECT_ADS_FYBER,      LOG_OBJECT_ADS_AERSERV,    LOG_OBJECT_ADS_AD_COLONY, LOG_OBJECT_ADS_HEYZAP,
        LOG_OBJECT_ADS_OGURY,      LOG_OBJECT_ADS_FLYMOB,     LOG_OBJECT_ADS_REVMOB,   LOG_OBJECT_ADS_VUNGLE,
        LOG_OBJECT_ADS_ENGINE,     LOG_OBJECT_ADS_PELLIMO,    LOG_OBJECT_ADS_POPJAM,   LOG_OBJECT_ADS_PLAYABLE,
        LOG_OBJECT_ADS_STARTAPP};
    if (id < 1 || id >= static_cast<int>(std::size(kObjects))) return LOG_OBJECT_NONE;
    return kObjects[id];
}

void ScribbetWrapper::Reset() {
    logging_url_.clear();
    enabled_ = false;
    max_events_per_session_ = DEFAULT_MAX_EVENTS_PER_SESSION;
    events_logged_ = 0;
    initialized_ = false;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ScribbetWrapper", [] { ScribbetWrapper::Reset(); });
}  // namespace

}  // namespace hairsalon
