#include "tools/publisher-server/PublisherServer.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace publisher_server {
namespace {
// The privacy policy of the stand-in: short, in plain words, as the real one is.
constexpr const char* kPrivacyPolicy =
    "<!DOCTYPE html><html><head><title>Privacy policy</title></head><body>"
    "<p>This game is made for children. We do not ask for names, e-mail addresses, photos or any other "
    "personal information, and children cannot share anything with other people through the game.</p>"
    "<p>Ads in the game are shown in child-directed mode: ad networks are told the player is a child and "
    "receive no advertising identifier and no information that identifies the device.</p>"
    "<p>To improve the game we count anonymous events, such as which screens are opened and how "
    "smoothly the game runs. These counts cannot be linked to a child or a device.</p>"
    "<p>Links that leave the game are behind a parents' gate.</p>"
    "<p>Questions? Parents can write to privacy@pellimo.example.</p>"
    "</body></html>";

// Html mode leaves the status at 200, so only the body and content type tell the client that this
// is no configuration.
constexpr const char* kHtmlPage =
    "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
    "<body><h1>Bad Gateway</h1><p>The server is taking a break.</p></body></html>";
}  // namespace

// Matches whole names, case included: "ok" gives Mode::Ok, "OK" gives nullopt.
std::optional<Mode> ParseMode(const std::string& name) {
    if (name == "ok") return Mode::Ok;
    if (name == "html") return Mode::Html;
    if (name == "garbage") return Mode::Garbage;
    if (name == "truncated") return Mode::Truncated;
    if (name == "huge") return Mode::Huge;
    if (name == "silent") return Mode::Silent;
    if (name == "slow") return Mode::Slow;
    if (name == "maintenance") return Mode::Maintenance;
    if (name == "redirect") return Mode::Redirect;
    return std::nullopt;
}

PublisherServer::PublisherServer(std::string document, Mode mode)
    : document_(std::move(document)), mode_(mode), server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits out a kept-alive client.
    server_->set_keep_alive_max_count(1);
    Route();
}

PublisherServer::~PublisherServer() {
    // Serving must end before the file is closed, because a running handler may still be writing a
    // hit to it.
    Stop();
    if (hits_file_) std::fclose(hits_file_);
}

bool PublisherServer::SetHitsFile(const std::string& path) {
    std::lock_guard lock(hits_mutex_);
    if (hits_file_) std::fclose(hits_file_);
    // Append mode keeps what earlier runs wrote. Hits recorded before this call stay in memory
    // only and are not copied to the file.
    hits_file_ = std::fopen(path.c_str(), "a");
    return hits_file_ != nullptr;
}

std::vector<std::string> PublisherServer::hits() const {
    std::lock_guard lock(hits_mutex_);
    return hits_;
}

void PublisherServer::Record(const std::string& hit) {
    std::lock_guard lock(hits_mutex_);
    hits_.push_back(hit);
    if (hits_file_) {
        std::fprintf(hits_file_, "%s\n", hit.c_str());
        // Flushed per line, so the file can be followed live and keeps its lines when the process
        // is killed.
        std::fflush(hits_file_);
    }
}

int PublisherServer::Bind(int port) {
    // Both branches end in a port number or -1, although bind_to_port itself only reports success
    // or failure.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    return port_;
}

// Returns only once the server is running, so the caller can send a request straight away.
int PublisherServer::Start(int port) {
    if (Bind(port) < 0) return -1;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

bool PublisherServer::Listen(int port, const std::function<void(int)>& onBound) {
    if (Bind(port) < 0) return false;
    // Called after the port is bound and before serving begins, so the callback gets the real port
    // even when 0 was asked for.
    onBound(port_);
    return server_->listen_after_bind();
}

void PublisherServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex Wait uses; otherwise a waiter that had just checked the flag could
        // miss the notification and sleep out its full time. Nothing resets it, so later calls to
        // Wait return false at once.
        stopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
    // Not joinable after Listen or an earlier Stop, which lets the destructor call Stop again.
    if (thread_.joinable()) thread_.join();
}

std::string PublisherServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string PublisherServer::DownUrl() {
    PublisherServer probe("", Mode::Ok);
    probe.Start();
    probe.Stop();
    // Stop leaves port_ as it was, so the address can still be built.
    return probe.BaseUrl();
}

bool PublisherServer::Wait(int ms) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

std::string PublisherServer::DocumentFor(const std::string& bundle_id, const std::string& platform,
                                         const std::string& base) const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(document_, nullptr, false);
    // Parsing without exceptions yields a discarded value for bad JSON; that, like an array or a
    // plain value, is served exactly as given.
    if (!doc.is_object()) return document_;
    doc["info"]["bundle_id"] = bundle_id;
    doc["info"]["platform"] = platform;
    doc["info"]["country"] = "US";
    // Missing settings are created, but settings of another type, null included, are left alone.
    if (self_links_ && (!doc.contains("settings") || doc["settings"].is_object())) {
        nlohmann::ordered_json& settings = doc["settings"];
        settings["ad_tracker_enabled"] = true;
        settings["ad_tracker_link"] = base + "tracker";
        settings["scribbet_enabled"] = true;
        settings["scribbet_url"] = base + "log";
        settings["privacy_policy_link"] = base + "privacy";
    }
    return doc.dump();
}

void PublisherServer::Route() {
    // Every request is a hit, recorded as it arrives (before a silent answer waits).
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        // The target keeps the query string, which the path lacks.
        Record(req.method + " " + (req.target.empty() ? req.path : req.target));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    for (const char* path : {"/tracker", "/log", "/v3/insert/temp_event"})
        server_->Get(path, [](const httplib::Request&, httplib::Response& res) { res.set_content("OK", "text/plain"); });
    // The collection endpoint answers with an empty picture.
    server_->Get("/collect", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "image/gif"); });
    server_->Get("/privacy", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kPrivacyPolicy, "text/html; charset=utf-8");
    });
    // Any folder in front, so one server can stand in for several base URLs.
    server_->Get(R"(/(?:[A-Za-z0-9_-]+/)*([A-Za-z0-9_-]+(?:\.[A-Za-z0-9_-]+)*)\.(android|ios|amazon)\.json)",
                 [this](const httplib::Request& req, httplib::Response& res) {
        ++requests_;
        if (observer_) observer_(req.path);
        // For "/a/com.x.game.ios.json" the matches are "com.x.game" and "ios". The base comes from
        // the Host header, so links in the document use the address the client itself used.
        const std::string body =
            DocumentFor(req.matches[1], req.matches[2], "http://" + req.get_header_value("Host") + "/");
        switch (mode_.load()) {
            case Mode::Ok: res.set_content(body, "application/json"); break;
            case Mode::Html: res.set_content(kHtmlPage, "text/html"); break;
            case Mode::Garbage: res.set_content("{\x01\xfe garbage \x7f}}}]]", "application/json"); break;
            case Mode::Truncated: res.set_content(body.substr(0, body.size() / 2), "application/json"); break;
            case Mode::Huge: {
                // The wrapper adds 14 bytes to the padding, 10,485,774 in all, and the result is
                // valid JSON.
                std::string huge = "{\"padding\":\"" + std::string(HUGE_BYTES, 'x') + "\"}";
                res.set_content(std::move(huge), "application/json");
                break;
            }
            case Mode::Silent:
                // Waits in 100 ms steps until Stop makes Wait return false; the handler holds its
                // server thread until then.
                while (Wait(100)) {
                }
                res.status = 503;
                break;
            case Mode::Maintenance:
                res.set_content(R"({"info":null,"error":"maintenance"})", "application/json");
                break;
            case Mode::Redirect:
                res.status = 302;
                res.set_content(body, "application/json");
                break;
            case Mode::Slow:
                // The provider runs after this handler has returned, so it keeps its own copy of
                // the body.
                res.set_content_provider(body.size(), "application/json",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                    // The first byte goes out at once and each later one after a second, so 5
                    // bytes take about 4 seconds. Returning false on stop breaks off the answer.
                    if (offset > 0 && !Wait(1000)) return false;
                    return sink.write(body.data() + offset, 1);
                });
                break;
        }
    });
}

}  // namespace publisher_server
