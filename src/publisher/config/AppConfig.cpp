#include "src/publisher/config/AppConfig.h"

#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Http.h"
#include "src/publisher/config/AppConfigReader.h"
#include "src/publisher/storage/SystemUtils.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace hairsalon {
namespace {

const char* PlatformName() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return AppConfig::PLATFORM_NAME_IOS;
#else
    return AppConfig::PLATFORM_NAME_ANDROID;
#endif
}

std::string DataFile(const char* name) {
    return engine::FileSystem::Combine(engine::FileSystem::DataPath(), name);
}

std::string EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// The configuration URL of one server: base + bundle id + "." + platform + ".json".
std::string ConfigUrl(const std::string& base, const std::string& bundle_id, const std::string& platform,
                      const std::string& production_app_id) {
    std::string url = base + engine::Http::Escape(bundle_id) + "." + platform + ".json";
    if (production_app_id != "0") url += "?production_app_id=" + engine::Http::Escape(production_app_id);
    return url;
}

}  // namespace

void AppConfig::Init() {
    platform_name_ = PlatformName();
    std::string bundle_id = SystemUtils::GetBundleID();
    account_ = AccountOf(bundle_id);
    if (bundle_id.find('.') != std::string::npos) {
        bundle_id_postfix_ = PostfixOf(bundle_id);
        engine::Log::Info("Bundle ID postfix: " + bundle_id_postfix_);
    }
    config_urls_.clear();
    // Without a bundle id there is no document to ask for: the kept or packed copy serves.
    if (bundle_id.empty()) engine::Log::Info("AppConfig: no usable bundle id, no configuration server is asked");
    for (const std::string& base : engine::Device::configServerUrls())
        if (!base.empty() && !bundle_id.empty())
            config_urls_.push_back(ConfigUrl(base, bundle_id, platform_name_, production_app_id_));
    StartCycle();
}

void AppConfig::Update() {
    if (state_ == STATE_FAILED) {
        retry_timeout_ -= engine::Time::deltaTime();
        if (retry_timeout_ <= 0) StartCycle();
        return;
    }
    if (state_ != STATE_LOADING || !config_loader_) return;
    load_time_ += engine::Time::deltaTime();
    const engine::HttpRequest& request = *config_loader_;
    // An answer beyond MAX_CONFIG_BYTES ends as an error: the request is capped there.
    if (request.isError()) {
        engine::Log::Info("AppConfig: " + request.error());
        FailedToLoad();
    } else if (request.isDone() && request.responseCode() != 200) {
        // A redirect that led nowhere, or any other answer that is not the document itself,
        // whatever its body looks like.
        engine::Log::Info("AppConfig: the server answered with status " + std::to_string(request.responseCode()));
        FailedToLoad();
    } else if (request.isDone()) {
        std::string text = request.text();
        OnDownloaded(text);
    } else if (load_time_ >= CONFIG_LOAD_TIMEOUT) {
        FailedToLoad();
    }
}

// A cycle tries every server, then the stored copies; with no server set it goes straight
// to the copies, so an offline build starts at once.
void AppConfig::StartCycle() {
    url_index_ = 0;
    app_config_fail_counter_ = 0;
    if (config_urls_.empty()) LoadStoredCopies();
    else LoadConfig();
}

void AppConfig::LoadConfig() {
    state_ = STATE_LOADING;
    load_time_ = 0;
    const std::string& url = config_urls_[url_index_];
    engine::Log::Info("Loading config: " + url);
    engine::HttpOptions options;
    // The frame-time timeout decides; this only frees a transfer that was given up on.
    options.timeoutMs = static_cast<long>(CONFIG_LOAD_TIMEOUT * 2000);
    options.maxResponseBytes = MAX_CONFIG_BYTES;
    config_loader_ = engine::Http::Get(url, options);
}

// Only a text that is a usable configuration replaces the kept copy: a broken answer must
// not cost the last good one.
void AppConfig::OnDownloaded(const std::string& text) {
    std::string url = config_loader_->url();
    config_loader_.reset();
    if (!InitData(text)) return FailedToLoad();
    WriteConfigToFile(text);
    LogConfigSource(GetURLSubdomain(url));
}

std::optional<AppConfigData> AppConfig::ParseConfig(const std::string& text) {
    if (text.empty() || text.front() != '{') {
        engine::Log::Info("AppConfig: the text is not a JSON document");
        return std::nullopt;
    }
    if (text.size() > MAX_CONFIG_BYTES) {
        engine::Log::Info("AppConfig: the document is larger than " + std::to_string(MAX_CONFIG_BYTES) + " bytes");
        return std::nullopt;
    }
    try {
        return AppConfigReader::Parse(text);  // logs what an unusable document lacks
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("AppConfig: Failed to initialize AppConfig with error: ") + e.what());
        return std::nullopt;
    }
}

bool AppConfig::InitData(const std::string& text) {
    if (initializing_app_config_data_) return false;
    initializing_app_config_data_ = true;
    std::optional<AppConfigData> data = ParseConfig(text);
    if (data) {
        Use(std::move(*data));
        // The remote log and the attribution SDK start here.
        if (listeners_.taken) listeners_.taken();
        engine::Log::Info("Config loaded: " + data_.info.bundle_id);
        engine::Log::Info(std::string("App config rewarded_ads_enabled: ") +
                          (data_.settings.rewarded_ads_enabled ? "True" : "False"));
        engine::Log::Info(std::string("App config interstitial_ads_enabled: ") +
                          (data_.settings.interstitial_ads_enabled ? "True" : "False"));
    }
    initializing_app_config_data_ = false;
    return data.has_value();
}

void AppConfig::FailedToLoad() {
    StopLoader();
    if (!CountFailure()) return;
    ++url_index_;
    if (url_index_ < static_cast<int>(config_urls_.size())) return LoadConfig();
    LoadStoredCopies();
}

// Each stored copy is tried once per cycle; one that does not parse counts as a failure.
void AppConfig::LoadStoredCopies() {
    std::string cached = DataFile(CONFIG_FILE_NAME_JSON);
    if (engine::FileSystem::Exists(cached)) {
        if (LoadStoredCopy(cached)) return LogConfigSource("cached");
        if (!CountFailure()) return;
    }
    std::string packed = engine::FileSystem::Combine(engine::FileSystem::AssetsPath(), CONFIG_FILE_NAME_ANDROID);
    if (engine::FileSystem::Exists(packed)) {
        if (LoadStoredCopy(packed)) {
            data_.info.country = "XX";
            using_embeded_config_ = true;
            return LogConfigSource("embedded");
        }
        if (!CountFailure()) return;
    }
    EndCycle();
}

bool AppConfig::LoadStoredCopy(const std::string& path) {
    // Refused before it is read: a stored copy far beyond any document is not one.
    if (engine::FileSystem::FileSize(path) > static_cast<long long>(MAX_CONFIG_BYTES)) {
        engine::Log::Info("AppConfig: " + path + " is larger than " + std::to_string(MAX_CONFIG_BYTES) + " bytes");
        return false;
    }
    try {
        return InitData(engine::FileSystem::ReadText(path));
    } catch (const engine::FileError& e) {
        engine::Log::Info(std::string("AppConfig: ") + e.what());
        return false;
    }
}

// Counts a handled failure; false when the cycle has had its share and is over.
bool AppConfig::CountFailure() {
    if (app_config_fail_counter_ >= MAX_APP_CONFIG_LOAD_FAILS) {
        EndCycle();
        return false;
    }
    ++app_config_fail_counter_;
    engine::Log::Info("Config failed to load");
    return true;
}

void AppConfig::EndCycle() {
    StopLoader();
    state_ = STATE_FAILED;
    url_index_ = 0;
    retry_timeout_ = RETRY_TIMEOUT;
}

// A download given up on (timeout, too large) must not keep its connection.
void AppConfig::StopLoader() {
    if (config_loader_) engine::Http::Cancel(config_loader_);
    config_loader_.reset();
}

// On the file writer, as the saved-data store writes: the flushes of two files must not
// hold the frame that received the download. The job owns copies of what it writes.
void AppConfig::WriteConfigToFile(const std::string& text) {
    auto job = [folder = engine::FileSystem::DataPath(), json = std::make_shared<const std::string>(text),
                xml = std::make_shared<const std::string>(GenerateAppConfigXML(production_app_id_))]() -> std::string {
        try {
            engine::FileSystem::CreateDirectory(folder);
            engine::FileSystem::WriteAtomic(engine::FileSystem::Combine(folder, CONFIG_FILE_NAME_JSON), *json);
            engine::FileSystem::WriteAtomic(engine::FileSystem::Combine(folder, CONFIG_FILE_NAME_XML), *xml);
            return {};
        } catch (const engine::FileError& e) {
            return e.what();
        }
    };
    engine::FileWriter::Queue(std::move(job), [](const std::string& error) {
        if (!error.empty()) engine::Log::Info("AppConfig: Failed to save the configuration: " + error);
    });
}

std::string AppConfig::GenerateAppConfigXML(const std::string& production_app_id) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>" +
           EscapeXml(production_app_id) + "</production_app_id></settings></data>";
}

void AppConfig::LogConfigSource(const std::string& source) {
    source_ = source;
    engine::Log::Info("Config source: " + source);
    // Web analytics hears "Config Loaded" with the source.
    if (listeners_.source) listeners_.source(source);
}

void AppConfig::SetListeners(Listeners listeners) { listeners_ = std::move(listeners); }

int AppConfig::AccountOf(const std::string& bundle_id) {
    const auto& prefixes = engine::Device::accountBundlePrefixes();
    const int accounts[] = {ACCOUNT_PELLIMO, ACCOUNT_BRINDLECAP, ACCOUNT_TOVEROAK};
    for (size_t i = 0; i < prefixes.size(); ++i)
        if (!prefixes[i].empty() && bundle_id.starts_with(prefixes[i])) return accounts[i];
    return ACCOUNT_PELLIMO;
}

std::string AppConfig::PostfixOf(const std::string& bundle_id) {
    size_t dot = bundle_id.rfind('.');
    return dot == std::string::npos ? BUNDLE_ID_POSTFIX_FREE : bundle_id.substr(dot);
}

std::string AppConfig::GetURLSubdomain(const std::string& url) {
    size_t start = url.find("//");
    if (start == std::string::npos) return "undefined";
    start += 2;
    size_t end = start;
    auto isPart = [](char c) { return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)); };
    while (end < url.size() && isPart(url[end])) ++end;
    if (end == start || end == url.size() || (url[end] != '.' && url[end] != '/')) return "undefined";
    return url.substr(start, end - start);
}

void AppConfig::Use(AppConfigData data) {
    data_ = std::move(data);
    production_app_id_ = data_.info.production_app_id;
    state_ = STATE_LOADED;
}

void AppConfig::Adopt(AppConfigData data, std::string source) {
    Use(std::move(data));
    LogConfigSource(source);
}

void AppConfig::Reset() {
    engine::FileWriter::Wait();  // a kept copy still being written lands first, as at a process end
    data_ = {};
    platform_name_ = PLATFORM_NAME_ANDROID;
    production_app_id_ = "1394";
    bundle_id_postfix_ = BUNDLE_ID_POSTFIX_FREE;
    account_ = ACCOUNT_PELLIMO;
    using_embeded_config_ = false;
    initializing_app_config_data_ = false;
    state_ = STATE_LOADING;
    load_time_ = 0;
    StopLoader();
    config_urls_.clear();
    url_index_ = 0;
    retry_timeout_ = 0;
    app_config_fail_counter_ = 0;
    source_.clear();
    listeners_ = {};
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("AppConfig", [] { AppConfig::Reset(); });
}  // namespace

}  // namespace hairsalon
