#pragma once
// PublisherServer: a local stand-in of the publisher's servers. It answers
// GET /<bundle id>.<platform>.json with the configuration document for that application and
// platform, or, by mode, with the failures a real network produces; and it answers the
// services the game reports to: the ad tracker (/tracker), the remote error log (/log), the
// web-analytics collection endpoint (/collect), the saved-data error reports
// (/v3/insert/temp_event) and the privacy policy (/privacy). Every request it receives is
// recorded as one line, "GET <path and query as sent>", so tests and a developer can see
// exactly what the game sent. The executable and the tests (in process, on a port the OS
// picks) run the same server.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace publisher_server {

enum class Mode {
    Ok,         // the document
    Html,       // an HTML error page with status 200, as a captive portal sends
    Garbage,    // bytes that begin like JSON and are not
    Truncated,  // the document cut off halfway
    Huge,       // a 10 MB JSON body
    Silent,     // accepts the request and never answers
    Slow,       // the document at one byte per second
    Maintenance,  // status 200 with a JSON error answer instead of the document
    Redirect,     // status 302 without a Location, the document as its body
};

std::optional<Mode> ParseMode(const std::string& name);

class PublisherServer {
public:
    // `document` is the configuration served in Ok mode; its info block is filled in per
    // request (bundle id, platform, country "US") and, unless told otherwise, its tracker,
    // remote-log and privacy-policy addresses point at this server with both reports on.
    PublisherServer(std::string document, Mode mode);
    ~PublisherServer();
    PublisherServer(const PublisherServer&) = delete;
    PublisherServer& operator=(const PublisherServer&) = delete;

    // Binds 127.0.0.1 on `port` (0: one the OS picks) and serves on a thread of its own.
    // Returns the port, or -1 when it cannot bind.
    int Start(int port = 0);
    // Blocks serving on the calling thread (the executable); Start must not have been called.
    bool Listen(int port, const std::function<void(int)>& onBound);
    void Stop();

    void SetMode(Mode mode) { mode_ = mode; }
    // Serve the document's own tracker, remote-log and policy settings instead.
    void KeepDocumentLinks() { self_links_ = false; }
    // Appends every hit to this file as it arrives (one line each); false when it cannot be opened.
    bool SetHitsFile(const std::string& path);
    // Every hit so far, oldest first.
    std::vector<std::string> hits() const;
    // Hears the path of every configuration request as it arrives, on a server thread.
    void SetRequestObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }
    int port() const { return port_; }
    // Configuration requests received so far.
    int requests() const { return requests_; }
    // The base URL for --config-server.
    std::string BaseUrl() const;
    // A base URL where nothing listens (a server that is down): a port the OS handed out and
    // that is closed again.
    static std::string DownUrl();

    static constexpr size_t HUGE_BYTES = 10 * 1024 * 1024;

private:
    // Binds 127.0.0.1 on `port` (0: one the OS picks); the port, or -1.
    int Bind(int port);
    void Route();
    // Sleeps up to `ms`, returning false at once when the server is stopping.
    bool Wait(int ms);
    std::string DocumentFor(const std::string& bundle_id, const std::string& platform, const std::string& base) const;
    void Record(const std::string& hit);

    std::string document_;
    std::atomic<Mode> mode_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> requests_ = 0;
    std::function<void(const std::string&)> observer_;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool self_links_ = true;
    mutable std::mutex hits_mutex_;
    std::vector<std::string> hits_;
    std::FILE* hits_file_ = nullptr;
};

}  // namespace publisher_server
