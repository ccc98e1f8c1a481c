#pragma once
// AppConfig: the publisher's remote configuration. It is downloaded for this application and
// platform from the primary, then the secondary configuration server; the last good download
// is kept as "app_config.json" and, when no server answers, that copy or the one packed with
// the game ("app_config.android") is used. While nothing loads a new cycle starts 30 s later.
// The download is polled once per frame and never waits; timeouts count frame time.
//
// Other services read the configuration once state() is STATE_LOADED; it is then kept for
// the rest of the session.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpRequest.h"
#include "src/publisher/config/AppConfigData.h"

namespace hairsalon {

class AppConfig {
public:
    static constexpr int version = 1;
    static constexpr const char* PACKAGE_VERSION = "2021-02-25";
    static constexpr const char* BUNDLE_ID_POSTFIX_FREE = ".free";
    static constexpr const char* BUNDLE_ID_POSTFIX_FULL = ".full";
    static constexpr const char* PLATFORM_NAME_ANDROID = "android";
    static constexpr const char* PLATFORM_NAME_IOS = "ios";
    static constexpr const char* PLATFORM_NAME_AMAZON = "amazon";
    static constexpr const char* CONFIG_FILE_NAME = "app_config";
    static constexpr const char* CONFIG_FILE_NAME_ANDROID = "app_config.android";
    static constexpr const char* CONFIG_FILE_NAME_AMAZON = "app_config.amazon";
    static constexpr const char* CONFIG_FILE_NAME_IOS = "app_config.ios";
    static constexpr const char* CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr const char* CONFIG_FILE_NAME_XML = "app_config.xml";
    static constexpr double CONFIG_LOAD_TIMEOUT = 30.0;  // seconds of frame time per download
    static constexpr double RETRY_TIMEOUT = 30.0;        // seconds of frame time between load cycles
    static constexpr int MAX_APP_CONFIG_LOAD_FAILS = 10;
    // A document larger than this is refused, downloaded or stored (real ones are ~20 kB).
    static constexpr size_t MAX_CONFIG_BYTES = 1024 * 1024;

    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;

    static constexpr int ACCOUNT_PELLIMO = 0;
    static constexpr int ACCOUNT_BRINDLECAP = 1;
    static constexpr int ACCOUNT_TOVEROAK = 2;

    // Works out the account and URLs from the bundle id and starts the first load cycle.
    static void Init();
    // Per frame, from the service driver.
    static void Update();

    static int state() { return state_; }
    static const AppConfigInfo& info() { return data_.info; }
    static const std::vector<AppConfigLocation>& ads() { return data_.ads; }
    static const AppConfigSettings& settings() { return data_.settings; }
    static const std::vector<AppConfigAdNetwork>& ad_networks() { return data_.ad_networks; }
    static const std::string& platform_name() { return platform_name_; }
    static const std::string& production_app_id() { return production_app_id_; }
    static const std::string& bundle_id_postfix() { return bundle_id_postfix_; }
    static int account() { return account_; }
    static bool using_embeded_config() { return using_embeded_config_; }
    static double load_time() { return load_time_; }
    static const std::vector<std::string>& config_urls() { return config_urls_; }
    static int url_index() { return url_index_; }
    static double retry_timeout() { return retry_timeout_; }
    static int app_config_fail_counter() { return app_config_fail_counter_; }
    // Where the configuration in force came from: a server's subdomain, "cached" or
    // "embedded"; empty until one loads.
    static const std::string& source() { return source_; }

    // The account of a bundle id, by the build's account prefixes.
    static int AccountOf(const std::string& bundle_id);
    // The bundle id's last dot and what follows it; ".free" when it has no dot.
    static std::string PostfixOf(const std::string& bundle_id);
    // The first run of lower-case letters and digits after "//" that a dot or slash ends,
    // or "undefined".
    static std::string GetURLSubdomain(const std::string& url);
    // The records of a document text; none (with the reason logged) when the text is not a
    // usable configuration. Never throws.
    static std::optional<AppConfigData> ParseConfig(const std::string& text);
    // The contents of "app_config.xml" for a production app id.
    static std::string GenerateAppConfigXML(const std::string& production_app_id);

    // Who hears of a configuration taken into use (its records are then in force) and of the
    // source it came from; the service driver wires the remote log, the attribution SDK and
    // web analytics here, services that read the configuration themselves.
    struct Listeners {
        std::function<void()> taken;
        std::function<void(const std::string& source)> source;
    };
    static void SetListeners(Listeners listeners);

    // Takes records into use as if they had loaded (developer scenes, other services' tests).
    static void Adopt(AppConfigData data, std::string source);
    // Forgets everything, as a new process would.
    static void Reset();

private:
    static void StartCycle();
    static void LoadConfig();
    static void OnDownloaded(const std::string& text);
    static bool InitData(const std::string& text);
    // Puts records in force for the rest of the session.
    static void Use(AppConfigData data);
    static void FailedToLoad();
    static void LoadStoredCopies();
    static bool LoadStoredCopy(const std::string& path);
    static bool CountFailure();
    static void EndCycle();
    static void StopLoader();
    static void WriteConfigToFile(const std::string& text);
    static void LogConfigSource(const std::string& source);

    static inline AppConfigData data_;
    static inline std::string platform_name_ = PLATFORM_NAME_ANDROID;
    static inline std::string production_app_id_ = "1394";
    static inline std::string bundle_id_postfix_ = BUNDLE_ID_POSTFIX_FREE;
    static inline int account_ = ACCOUNT_PELLIMO;
    static inline bool using_embeded_config_ = false;
    static inline bool initializing_app_config_data_ = false;
    static inline int state_ = STATE_LOADING;
    static inline double load_time_ = 0;
    static inline std::shared_ptr<const engine::HttpRequest> config_loader_;
    static inline std::vector<std::string> config_urls_;
    static inline int url_index_ = 0;
    static inline double retry_timeout_ = 0;
    static inline int app_config_fail_counter_ = 0;
    static inline std::string source_;
    static inline Listeners listeners_;
};

}  // namespace hairsalon
