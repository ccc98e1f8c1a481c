#pragma once
// HttpRequest: the state of one web GET, advanced by Http::Update on the main thread.
#include <string>

namespace engine {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    // True once the request has finished, successfully or not.
    bool isDone() const { return done_; }
    // True when it finished without a usable answer (network failure, timeout, status >= 400).
    bool isError() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    // The response body so far (complete once isDone).
    const std::string& text() const { return text_; }
    // The HTTP status, 0 until a response arrives.
    long responseCode() const { return responseCode_; }

private:
    friend class Http;
    friend struct HttpAccess;
    std::string url_;
    std::string text_;
    std::string error_;
    long responseCode_ = 0;
    bool done_ = false;
};

}  // namespace engine
