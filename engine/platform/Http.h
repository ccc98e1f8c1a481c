#pragma once
// Http: web GET through libcurl's multi interface. Nothing blocks: Update, called once
// per frame by the frame loop, moves every transfer forward and completes finished ones.
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace engine {

struct HttpOptions {
    // Whole transfer, in milliseconds; a hanging server is given up after this.
    long timeoutMs = 15000;
    // Connection set-up, in milliseconds.
    long connectTimeoutMs = 5000;
    // A response larger than this is cut off with an error (at most kMaxResponseBytes).
    size_t maxResponseBytes = 8 * 1024 * 1024;
};

class Http {
public:
    // Starts a GET; poll the returned request for done / error / text.
    static std::shared_ptr<const HttpRequest> Get(const std::string& url, HttpOptions options = {});
    // Starts a GET whose answer nobody reads: none of its body is kept, and the transfer ends
    // as soon as the answer starts. The request tells whether it could be delivered.
    static std::shared_ptr<const HttpRequest> Send(const std::string& url, HttpOptions options = {});
    // Ends the request's transfer now (it finishes with the error "cancelled"), freeing its
    // connection; nothing when it has finished already.
    static void Cancel(const std::shared_ptr<const HttpRequest>& request);
    // Advances all transfers, reading at most kBytesPerUpdate of response bodies in all, so a
    // large or endless answer never holds a frame; returns at once when there is nothing to do.
    static void Update();
    // Transfers started and not yet finished.
    static int pendingCount();
    // Response bytes held by unfinished transfers.
    static size_t bufferedBytes();
    // Aborts every transfer (their requests finish with an error) and frees libcurl.
    static void Shutdown();
    // Percent-encodes everything but unreserved characters, for query values.
    static std::string Escape(std::string_view text);

    // Responses larger than this are cut off with an error.
    static constexpr size_t kMaxResponseBytes = 8 * 1024 * 1024;
    // Body bytes one Update reads (a frame's share of the network; more waits for the next).
    static constexpr size_t kBytesPerUpdate = 256 * 1024;

private:
    static std::shared_ptr<const HttpRequest> Start(const std::string& url, HttpOptions options, bool discard);
};

}  // namespace engine
