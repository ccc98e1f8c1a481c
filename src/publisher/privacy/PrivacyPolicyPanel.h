#pragma once
// PrivacyPolicyPanel: this platform's in-app view of the privacy policy. It downloads the
// policy's address (never waiting: the request is polled each frame, and given up after
// LOAD_TIMEOUT seconds of frame time) and shows its text; the browser button opens the
// address outside the game once a grown-up has passed the parental gate. When the policy
// cannot be loaded the panel gives way to the retry popup. Built from the
// "PrivacyPolicyPanel" template; it lives across scene changes until closed.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class HttpRequest;
}

namespace hairsalon {

class PrivacyPolicyPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "PrivacyPolicyPanel";
    static constexpr const char* TEXT_NAME = "PrivacyPolicyText";
    // The text sits in a content node that scrolls inside a view.
    static constexpr const char* VIEW_NAME = "PrivacyPolicyView";
    static constexpr const char* CONTENT_NAME = "PrivacyPolicyContent";
    static constexpr const char* CLOSE_NAME = "PrivacyPolicyBtnClose";
    static constexpr const char* BROWSER_NAME = "PrivacyPolicyBtnBrowser";
    static constexpr const char* LOADING_TEXT = "Loading…";
    static constexpr double LOAD_TIMEOUT = 15;             // seconds of frame time
    static constexpr size_t MAX_PAGE_BYTES = 256 * 1024;  // a policy page is a few kB
    // A longer policy is cut (its picture would grow past what a texture holds); the whole
    // of it is one button away, in the browser.
    static constexpr size_t MAX_SHOWN_CHARACTERS = 4000;

    enum class Status { Loading, Shown, Failed };

    // Shows the policy at `url` (the open panel, if there is one).
    static PrivacyPolicyPanel* Open(const std::string& url);
    static PrivacyPolicyPanel* current() { return current_; }
    // The readable text of a page: tags dropped, paragraphs kept, entities decoded, white
    // space folded, at most MAX_SHOWN_CHARACTERS (cut at a word, with an ellipsis).
    static std::string TextOfPage(const std::string& page);

    void Close();
    Status status() const { return status_; }
    const std::string& url() const { return url_; }
    const std::string& text() const { return text_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Reset() { current_ = nullptr; }

private:
    void Load();
    void Wire();
    void ShowText(const std::string& text);
    void Fail(const std::string& why);

    std::string url_;
    std::string text_;
    std::shared_ptr<const engine::HttpRequest> request_;
    double load_time_ = 0;
    Status status_ = Status::Loading;
    static inline PrivacyPolicyPanel* current_ = nullptr;
};

}  // namespace hairsalon
