/*
 * Downloads a policy page, reduces it to plain text and shows it in a scrolling panel. Open
 * creates the panel, then Wire and Load run once; Update polls the request until it is shown or
 * failed. TextOfPage walks the page once, writing characters and break marks to a raw string that
 * Fold and Shorten then finish. Every failure goes through Fail, which closes the panel before
 * opening the retry popup. The static current_ keeps a single panel open at a time.
 */
#include "src/publisher/privacy/PrivacyPolicyPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/publisher/privacy/FindNamed.h"
#include "src/publisher/privacy/ParentalGateButtonLock.h"
#include "src/publisher/privacy/PrivacyPolicyPopupController.h"

namespace hairsalon {
namespace {

// Works byte by byte and keeps the length, so a position in the lowered copy is the same position
// in the page.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    // Zero, surrogate halves and values past the Unicode range become the replacement character
    // U+FFFD.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character an entity at `page[at]` ('&') stands for; `at` moves past it. An unknown
// entity stays as it is written.
void DecodeEntity(const std::string& page, size_t& at, std::string& out) {
    const size_t end = page.find(';', at);
    // A semicolon missing or more than ten bytes away means a bare ampersand: only the '&' is
    // copied, and the text after it is read as usual.
    if (end == std::string::npos || end - at > 10) {
        out += page[at++];
        return;
    }
    const std::string name = page.substr(at + 1, end - at - 1);
    // A non-breaking space becomes an ordinary one, so Fold can merge it with its neighbours.
    static const std::pair<const char*, const char*> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [entity, text] : kNamed) {
        if (name == entity) {
            out += text;
            at = end + 1;
            return;
        }
    }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        uint32_t cp = 0;
        bool ok = !digits.empty();
        for (char c : digits) {
            const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : hex && std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
            // The range is tested before multiplying, so cp stays within 32 bits. "&#233;" gives
            // 2, 23, 233 and so U+00E9; "&#1114112;" passes the limit only with its last digit,
            // and AppendUtf8 replaces it.
            if (d < 0 || cp > 0x10FFFF) ok = false;
            else cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
        }
        if (ok) {
            AppendUtf8(out, cp);
            at = end + 1;
            return;
        }
    }
    out += page[at++];
}

// Marks in the raw text for the breaks that tags make (a page's own line breaks are spaces).
constexpr char kLineBreak = '\x01';
constexpr char kParagraph = '\x02';

char BreakOf(const std::string& tag) {
    // "<br />" arrives as "br", because TextOfPage cuts the tag at its first blank; "br/" covers
    // the form without one.
    if (tag == "br" || tag == "br/") return kLineBreak;
    static const char* kBlocks[] = {"p", "div", "li", "h1", "h2", "h3", "h4", "h5", "h6", "tr", "ul", "ol", "table"};
    // Opening and closing block tags both give a paragraph mark; Fold merges the pair in "</p><p>"
    // into one empty line.
    const std::string name = tag.starts_with("/") ? tag.substr(1) : tag;
    for (const char* block : kBlocks)
        if (name == block) return kParagraph;
    return ' ';
}

// Where the text resumes after a tag whose content is not text (a script, a style, the head).
size_t SkipContent(const std::string& lowered, const std::string& tag, size_t at) {
    for (const char* skipped : {"script", "style", "head", "title"}) {
        if (tag != skipped) continue;
        const size_t close = lowered.find(std::string("</") + skipped, at);
        // An element that is never closed swallows the rest of the page, and the returned length
        // ends the caller's loop.
        if (close == std::string::npos) return lowered.size();
        const size_t end = lowered.find('>', close);
        return end == std::string::npos ? lowered.size() : end + 1;
    }
    return at;
}

// Runs of blanks become one space; the breaks tags made become a line or an empty line.
std::string Fold(const std::string& raw) {
    std::string text;
    char pending = 0;  // the strongest break or space since the last character
    for (char c : raw) {
        if (c == kParagraph || c == kLineBreak || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Only the strongest break of a run counts: a space, a paragraph mark and another
            // space between "a" and "b" give "a", an empty line, "b".
            const char weight = c == kParagraph ? 3 : c == kLineBreak ? 2 : 1;
            if (weight > pending) pending = weight;
            continue;
        }
        // Breaks are written only in front of a character that follows others, so the text neither
        // starts nor ends with blanks. A page of blanks alone folds to an empty string, which
        // Update treats as a failure.
        if (!text.empty()) text += pending == 3 ? "\n\n" : pending == 2 ? "\n" : pending == 1 ? " " : "";
        pending = 0;
        text += c;
    }
    return text;
}

std::string Shorten(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // The limit counts bytes, not letters. With a limit of 4000, a last space at 3990 cuts there,
    // but one at 1500 lies below half, so the cut falls at 4000 rather than losing most of the
    // text.
    size_t cut = text.rfind(' ', limit);
    if (cut == std::string::npos || cut < limit / 2) cut = limit;
    // Never inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "…";
}

}  // namespace

std::string PrivacyPolicyPanel::TextOfPage(const std::string& page) {
    // A page without a tag is plain text, its lines as written.
    if (page.find('<') == std::string::npos) {
        std::string text = page;
        // Fold would turn a plain newline into a space, so each one becomes a line mark. Several
        // in a row still fold into one line break.
        for (char& c : text)
            if (c == '\n') c = kLineBreak;
        return Shorten(Fold(text), MAX_SHOWN_CHARACTERS);
    }
    const std::string lowered = Lower(page);
    std::string raw;
    size_t at = 0;
    while (at < page.size()) {
        const char c = page[at];
        if (c == '<') {
            const size_t end = page.find('>', at);
            // A '<' that is never closed drops the rest of the page, while the text gathered so
            // far is kept.
            if (end == std::string::npos) break;
            std::string tag = lowered.substr(at + 1, end - at - 1);
            // Drops the attributes, so that "p class=x" is matched as "p".
            const size_t space = tag.find_first_of(" \t\r\n");
            if (space != std::string::npos) tag.resize(space);
            raw += BreakOf(tag);
            at = SkipContent(lowered, tag, end + 1);
        } else if (c == '&') {
            DecodeEntity(page, at, raw);
        } else {
            raw += c;
            ++at;
        }
    }
    return Shorten(Fold(raw), MAX_SHOWN_CHARACTERS);
}

PrivacyPolicyPanel* PrivacyPolicyPanel::Open(const std::string& url) {
    // An open panel is returned as it is, even when it shows another address.
    if (current_) return current_;
    engine::Node* root = engine::Resources::Instantiate(TEMPLATE);
    if (!root) return nullptr;
    auto* panel = root->AddComponent<PrivacyPolicyPanel>();
    // The address must be in place before Wire, which copies it into the browser button's
    // listener, and before Load, which requests it. Load can fail at once, so the panel returned
    // may already have status Failed and be on its way out.
    panel->url_ = url;
    panel->Wire();
    panel->Load();
    return panel;
}

void PrivacyPolicyPanel::Awake() {
    current_ = this;
    engine::SceneManager::DontDestroyOnLoad(&node());
}

void PrivacyPolicyPanel::OnDestroy() {
    // Closing during the download ends here with the request still held, so it is cancelled with
    // the panel.
    if (request_) engine::Http::Cancel(request_);
    if (current_ == this) current_ = nullptr;
}

void PrivacyPolicyPanel::Wire() {
    if (engine::Node* close = FindNamed(node(), CLOSE_NAME))
        if (auto* button = close->GetComponent<engine::Button>()) button->AddListener([this] { Close(); });
    engine::Node* browser = FindNamed(node(), BROWSER_NAME);
    if (!browser) return;
    auto* lock = browser->AddComponent<ParentalGateButtonLock>();
    // The address is captured by value, so the listener does not need the panel to be alive when
    // the gate is answered.
    lock->onCorrectAnswer.AddListener([url = url_] { engine::Browser::OpenURL(url); });
}

void PrivacyPolicyPanel::Load() {
    ShowText(LOADING_TEXT);
    if (!engine::Browser::IsWebAddress(url_)) return Fail("not a web address");
    engine::HttpOptions options;
    // 15 × 2000 gives 30000 ms, twice the limit that Update counts.
    options.timeoutMs = static_cast<long>(LOAD_TIMEOUT * 2000);  // the frame-time timeout decides
    options.maxResponseBytes = MAX_PAGE_BYTES;
    request_ = engine::Http::Get(url_, options);
}

void PrivacyPolicyPanel::Update() {
    if (status_ != Status::Loading || !request_) return;
    load_time_ += engine::Time::deltaTime();
    if (request_->isError()) return Fail(request_->error());
    // Checked before the timeout, so an answer that arrives in the frame where the time runs out
    // is still shown.
    if (request_->isDone()) {
        std::string text = TextOfPage(request_->text());
        request_.reset();
        if (text.empty()) return Fail("the page holds no text");
        status_ = Status::Shown;
        return ShowText(text);
    }
    if (load_time_ >= LOAD_TIMEOUT) Fail("no answer in " + std::to_string(static_cast<int>(LOAD_TIMEOUT)) + " s");
}

void PrivacyPolicyPanel::ShowText(const std::string& text) {
    // Kept even when the template has no label, so text() tells what was meant to be shown.
    text_ = text;
    engine::Node* label = FindNamed(node(), TEXT_NAME);
    auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!t) return;
    t->text = text;
    // The content is as tall as the text, at least the view, and starts at the top.
    engine::Node* content = FindNamed(node(), CONTENT_NAME);
    engine::Node* view = FindNamed(node(), VIEW_NAME);
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    if (!rect || !scroll) return;
    const float shown = scroll->viewRect() ? scroll->viewRect()->rect().height : 0;
    // The label must already hold the new text when it is measured. In a view 400 high, a text 600
    // high makes the content 610, and one 100 high makes it 400.
    rect->sizeDelta.y = std::max(t->wrappedHeight() + 10.0f, shown);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
}

void PrivacyPolicyPanel::Fail(const std::string& why) {
    engine::Log::Info("PrivacyPolicyPanel: the privacy policy could not be loaded from " + url_ + " (" + why + ")");
    status_ = Status::Failed;
    if (request_) engine::Http::Cancel(request_);
    // Released here so that OnDestroy does not cancel it a second time.
    request_.reset();
    // Closing comes first: it clears current_, so a retry from the popup builds a new panel
    // instead of getting this one back.
    Close();
    PrivacyPolicyPopupController::Open();
}

void PrivacyPolicyPanel::Close() {
    // Cleared at once rather than left to OnDestroy, so an Open right after this call does not
    // return a panel about to go.
    if (current_ == this) current_ = nullptr;
    if (!node().destroyRequested()) engine::Destroy(&node());
}

namespace {
// The reset only forgets the pointer; it destroys no panel.
const bool kResetRegistered = engine::ResetRegistry::Register(
    "PrivacyPolicyPanel", [] { PrivacyPolicyPanel::Reset(); }, engine::ResetRegistry::Phase::Objects);
}  // namespace

}  // namespace hairsalon
