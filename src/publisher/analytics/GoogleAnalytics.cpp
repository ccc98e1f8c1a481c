/*
 * Builds measurement-protocol URLs for page views and events and hands them to ReportRequests.
 * Init sets the state from the stored tracking choice; while it is initialising, SendData queues
 * hits, and Update ages them until the configuration is loaded. OnConfigLoaded then settles the
 * state as enabled, disabled or skipped and empties the queue. Once enabled, hits go straight
 * through CallURL. All state is static.
 */
#include "src/publisher/analytics/GoogleAnalytics.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/render/Camera.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/storage/InstallRandom.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/storage/SavedData.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {
namespace {

using engine::Http;

// `from` must not be empty, or the search would never end. It resumes after the inserted text, so
// a replacement that contains `from` is not replaced again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The shortest text that reads back as the number ("1", "0.25").
std::string NumberText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string GoogleAnalytics::URL_BASE() { return engine::Device::analyticsCollectionUrl() + URL_QUERY; }

std::string GoogleAnalytics::UserAgent() {
    if (!PrivacySettings::MayIdentifyDevice()) return "Pellimo/1 (Android)";
    return "Pellimo/1 (Android; " + engine::Device::model() + ")";
}

std::string GoogleAnalytics::ClientId() {
    if (PrivacySettings::MayIdentifyDevice()) return SavedData::player_id();
    // Made on first need and then kept, so all anonymous hits of the process share one id until
    // Reset.
    if (session_id_.empty()) session_id_ = InstallRandom::Token(SESSION_ID_LENGTH);
    return session_id_;
}

std::string GoogleAnalytics::ScreenSize() {
    int width = 0, height = 0;
    engine::Camera::ScreenSize(width, height);
    return std::to_string(width) + "x" + std::to_string(height);
}

void GoogleAnalytics::Init() {
    ga_id_ = GA_ID_PLACEHOLDER;
    url_stack_.clear();
    queue_full_logged_ = false;
    // A missing key reads as 1, so an install with no stored decision starts out as tracked.
    if (SavedData::GetInt(KEY_TRACKING, 1) == 1) {
        state_ = STATE_INITIALIZING;
        session_started_ = false;
    } else {
        state_ = STATE_SKIPPED;
    }
    time_from_last_call_ = 0;
}

void GoogleAnalytics::Update() {
    const double dt = engine::Time::deltaTime();
    // Counts in every state, since FPSTracker reads it to find quiet periods.
    time_from_last_call_ += dt;
    if (state_ != STATE_INITIALIZING) return;
    // Frame time is in seconds and queue time in milliseconds. Ageing comes before the
    // configuration check, so the frame that sends the queue is included in the hits' queue time.
    for (URLStackItem& item : url_stack_) item.time += dt * 1000.0;
    if (AppConfig::state() == AppConfig::STATE_LOADED) OnConfigLoaded();
}

void GoogleAnalytics::OnConfigLoaded() {
    // Sent before the tracking decision, so users outside the tracked share are still counted in
    // the global session.
    TrackGlobalSession();
    // Only a first run draws; later runs rely on the choice Init read from the saved data.
    if (SavedData::first_run() && !DecideTracking()) {
        state_ = STATE_SKIPPED;
        url_stack_.clear();
        return;
    }
    const std::string& ga_id = AppConfig::settings().ga_id;
    if (ga_id.empty()) {
        state_ = STATE_DISABLED;
    } else {
        // Has to be set before SendQueue, which puts it in place of the placeholder.
        ga_id_ = ga_id;
        state_ = STATE_ENABLED;
        SendQueue();
    }
    url_stack_.clear();
}

bool GoogleAnalytics::DecideTracking() {
    const double amount = AppConfig::settings().ga_track_amount;
    // With an amount of 0.25, a draw of 0.1 is tracked and 0.3 is not; an amount of 0 tracks
    // nobody.
    const bool tracked = InstallRandom::Unit() < amount;
    SavedData::SetInt(KEY_TRACKING, tracked ? 1 : 0);
    engine::Log::Info(std::string("GA tracking enabled: ") + (tracked ? "True" : "False") +
                      ", track_amount: " + NumberText(amount));
    return tracked;
}

void GoogleAnalytics::SendQueue() {
    // Escaped here because the queued URLs hold the bare placeholder, which is searched for
    // literally.
    const std::string ga_id = Http::Escape(ga_id_);
    const std::string version = Http::Escape(engine::Device::version());
    for (URLStackItem& item : url_stack_) {
        ReplaceAll(item.url, GA_ID_PLACEHOLDER, ga_id);
        ReplaceAll(item.url, APP_VERSION_PLACEHOLDER, version);
        // "qt" tells the server how long ago the hit happened. Adding 0.5 rounds to the nearest
        // millisecond: 1234.6 becomes 1235.
        CallURL(item.url + "&qt=" + std::to_string(static_cast<long long>(item.time + 0.5)));
    }
}

void GoogleAnalytics::TrackPageview(const std::string& page) {
    // In the disabled and skipped states a hit is dropped before any of it is built.
    if (state_ != STATE_INITIALIZING && state_ != STATE_ENABLED) return;
    // A queued page view carries the placeholder until SendQueue fills it in; an enabled one gets
    // the version at once.
    const std::string version =
        state_ == STATE_ENABLED ? Http::Escape(engine::Device::version()) : std::string(APP_VERSION_PLACEHOLDER);
    SendData("screenview", "cd=" + Http::Escape(page) + "&an=app" + "&av=" + version);
}

void GoogleAnalytics::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int32_t value) {
    if (state_ != STATE_INITIALIZING && state_ != STATE_ENABLED) return;
    std::string params = "ec=" + Http::Escape(category);
    if (!action.empty()) params += "&ea=" + Http::Escape(action);
    if (!label.empty()) params += "&el=" + Http::Escape(label);
    // 0 and ordinary negative values are sent; only the smallest int32 means "none".
    if (value != NO_VALUE) params += "&ev=" + std::to_string(value);
    SendData("event", params);
}

void GoogleAnalytics::SendData(const std::string& type, const std::string& params) {
    // While initialising ga_id_ is the placeholder; it is filled in when the queue goes out.
    const std::string id = state_ == STATE_INITIALIZING ? ga_id_ : Http::Escape(ga_id_);
    const std::string size = ScreenSize();
    std::string url = URL_BASE() + id + "&t=" + type + "&cid=" + Http::Escape(ClientId()) + "&" + params +
                      "&ua=" + Http::Escape(UserAgent()) + "&sr=" + size + "&vp=" + size;
    // Set for a queued hit as well, even one the full queue drops below.
    session_started_ = true;
    if (state_ == STATE_ENABLED) return CallURL(std::move(url));
    if (state_ != STATE_INITIALIZING) return;
    // The oldest hits are the ones kept, and the drop is logged once per Init.
    if (url_stack_.size() >= MAX_QUEUED_HITS) {
        if (!queue_full_logged_) engine::Log::Info("GoogleAnalytics: the queue is full; later hits are dropped");
        queue_full_logged_ = true;
        return;
    }
    url_stack_.push_back({std::move(url), 0});
}

void GoogleAnalytics::CallURL(std::string url) {
    // Added at sending time, not when the hit was made, so queued hits carry the test too if it
    // has been drawn by the time the queue goes out.
    if (ABTesting::state() == ABTesting::STATE_ENABLED)
        url += "&xid=" + std::to_string(ABTesting::test_id()) + "&xvar=" + std::to_string(ABTesting::variant_id());
    // Without a collection address (a build that names none) hits are only built.
    if (!engine::Device::analyticsCollectionUrl().empty()) ReportRequests::Send(CHANNEL, url);
    // Restarts the quiet period even when there is no address to send to. Queued hits restart it
    // only once they leave the queue.
    time_from_last_call_ = 0;
}

void GoogleAnalytics::TrackGlobalSession() {
    const std::string& global_id = AppConfig::settings().global_ga_id;
    // Without this address check the URL would begin with the bare query.
    if (global_id.empty() || engine::Device::analyticsCollectionUrl().empty()) return;
    const std::string url = URL_BASE() + Http::Escape(global_id) + "&ds=app&t=event&cid=" + Http::Escape(ClientId()) +
                            "&ec=App&ea=Version&el=" + Http::Escape(std::string(ENGINE_NAME) + "_" +
                                                                    AppConfig::PACKAGE_VERSION) +
                            "&an=" + Http::Escape(SystemUtils::GetBundleID()) + "&sr=" + ScreenSize();
    // Bypasses CallURL, so this hit carries no test parameters and leaves the quiet period
    // running.
    ReportRequests::Send(CHANNEL, url);
}

void GoogleAnalytics::Reset() {
    time_from_last_call_ = 0;
    state_ = STATE_DISABLED;
    ga_id_ = GA_ID_PLACEHOLDER;
    url_stack_.clear();
    session_started_ = false;
    queue_full_logged_ = false;
    // The next anonymous hit gets a new id; Init alone keeps the old one.
    session_id_.clear();
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("GoogleAnalytics", [] { GoogleAnalytics::Reset(); });
}  // namespace

}  // namespace hairsalon
