#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

// Http is a friend of HttpRequest; these helpers keep the friend access in one place.
struct HttpAccess {
    static void Finish(HttpRequest& r, std::string error, long code) {
        r.error_ = std::move(error);
        r.responseCode_ = code;
        r.done_ = true;
    }
    static std::string& Text(HttpRequest& r) { return r.text_; }
};

namespace {

struct Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    size_t maxBytes = Http::kMaxResponseBytes;
    bool discard = false;   // nobody reads the answer
    bool answered = false;  // a discarded answer has started
    bool paused = false;    // the frame's budget ran out
};

struct State {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    size_t budget = Http::kBytesPerUpdate;  // body bytes this Update may still read
};

State& state() {
    static State s;
    return s;
}

CURLM* Multi() {
    State& s = state();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

// An answer that declares its length gets its room at once, so no later frame copies a
// growing body; one declared over the cap is refused before any of it is read.
bool ReserveDeclaredLength(Transfer& t, std::string& text) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0) return true;
    if (static_cast<unsigned long long>(length) > t.maxBytes) return false;
    text.reserve(static_cast<size_t>(length));
    return true;
}

// The socket holds about what two frames read: a fast server cannot heap megabytes on us
// that a later frame would have to free when the transfer ends.
int LimitReceiveBuffer(void*, curl_socket_t socket, curlsocktype purpose) {
    if (purpose == CURLSOCKTYPE_IPCXN) {
        int bytes = static_cast<int>(2 * Http::kBytesPerUpdate);
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    return CURL_SOCKOPT_OK;
}

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->discard) {
        t->answered = true;
        return 0;  // the request has been delivered; its answer is of no use
    }
    State& s = state();
    if (s.budget == 0) {
        t->paused = true;
        return CURL_WRITEFUNC_PAUSE;  // curl keeps this block for the next Update
    }
    s.budget -= std::min(s.budget, n);
    std::string& text = HttpAccess::Text(*t->request);
    if (text.empty() && !ReserveDeclaredLength(*t, text)) {
        t->tooLarge = true;
        return 0;
    }
    if (text.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    text.append(data, n);
    return n;
}

// Ends an unfinished transfer with `error` and frees its handle; its entry is the caller's to drop.
void Abort(State& s, CURL* easy, Transfer& t, std::string error) {
    HttpAccess::Finish(*t.request, std::move(error), 0);
    curl_multi_remove_handle(s.multi, easy);
    curl_easy_cleanup(easy);
}

}  // namespace

std::shared_ptr<const HttpRequest> Http::Get(const std::string& url, HttpOptions options) {
    return Start(url, options, false);
}

std::shared_ptr<const HttpRequest> Http::Start(const std::string& url, HttpOptions options, bool discard) {
    auto request = std::make_shared<HttpRequest>(url);
    CURLM* multi = Multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->error_ = "cannot start a web request";
        request->done_ = true;
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->discard = discard;
    transfer->maxBytes = std::min(options.maxResponseBytes, kMaxResponseBytes);
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Only web addresses: a URL from a setting or a server must not reach local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, LimitReceiveBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->error_ = "cannot start a web request";
        request->done_ = true;
        return request;
    }
    state().transfers.emplace(easy, std::move(transfer));
    // Starts connecting now, so a request made late in a frame does not wait a whole frame.
    int running = 0;
    curl_multi_perform(multi, &running);
    return request;
}

std::shared_ptr<const HttpRequest> Http::Send(const std::string& url, HttpOptions options) {
    return Start(url, options, true);
}

void Http::Update() {
    State& s = state();
    if (!s.multi || s.transfers.empty()) return;
    s.budget = kBytesPerUpdate;
    for (auto& [easy, t] : s.transfers) {
        if (!t->paused) continue;
        t->paused = false;  // the callback may pause it again at once
        curl_easy_pause(easy, CURLPAUSE_CONT);
    }
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        auto it = s.transfers.find(easy);
        if (it != s.transfers.end()) {
            Transfer& t = *it->second;
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            std::string error;
            if (t.discard && t.answered) {
                // ended on purpose once the answer started
            } else if (t.tooLarge) {
                error = "response larger than " + std::to_string(t.maxBytes) + " bytes";
            } else if (msg->data.result != CURLE_OK) {
                error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(msg->data.result);
            } else if (code >= 400) {
                error = "HTTP " + std::to_string(code);
            }
            HttpAccess::Finish(*t.request, std::move(error), code);
            s.transfers.erase(it);
        }
        curl_multi_remove_handle(s.multi, easy);
        curl_easy_cleanup(easy);
    }
}

void Http::Cancel(const std::shared_ptr<const HttpRequest>& request) {
    State& s = state();
    for (auto it = s.transfers.begin(); it != s.transfers.end(); ++it) {
        if (it->second->request != request) continue;
        Abort(s, it->first, *it->second, "cancelled");
        s.transfers.erase(it);
        return;
    }
}

int Http::pendingCount() { return static_cast<int>(state().transfers.size()); }

size_t Http::bufferedBytes() {
    size_t n = 0;
    for (const auto& [easy, t] : state().transfers) n += t->request->text().size();
    return n;
}

void Http::Shutdown() {
    State& s = state();
    for (auto& [easy, t] : s.transfers) Abort(s, easy, *t, "aborted");
    s.transfers.clear();
    if (s.multi) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
        curl_global_cleanup();
    }
}

std::string Http::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Http", [] { Http::Shutdown(); });
}  // namespace

}  // namespace engine
