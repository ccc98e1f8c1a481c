/*
 * Edits a line of text while focused and mirrors it into a label and a placeholder. Activation
 * gives focus, Update then applies typed input, caret blinking and the conditions that end
 * editing, and DeactivateInputField reports the result through onEndEdit. Changes set dirty_, and
 * Refresh rebuilds the shown string only when it is set. Text buffers are overwritten with zeros
 * before being emptied.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr std::string_view kBullet = "\xe2\x80\xa2";
constexpr std::string_view kCaret = "|";

// UTF-8 continuation bytes have the form 10xxxxxx; the other bytes start a character, so
// CodePoints counts just those.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Overwritten through a volatile pointer, so the stores are not optimised away.
void Wipe(std::string& s) {
    volatile char* p = s.data();
    for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

}  // namespace

void InputField::SetTextWithoutNotify(std::string_view text) {
    Wipe(text_);
    // Goes through Type, so the character limit and the control character filter hold for text set
    // from code as well.
    Type(text);
    dirty_ = true;
}

void InputField::Clear() {
    Wipe(text_);
    dirty_ = true;
    Refresh();
}

bool InputField::AcceptsInput() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

void InputField::ActivateInputField() {
    if (!AcceptsInput()) return;
    focused_ = true;
    // Lets Update recognise the press that gave focus and not treat it as one that ends editing.
    focusFrame_ = Time::frameCount();
    caretSince_ = Time::time();
    caretOn_ = true;
    dirty_ = true;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a nested call from onEndEdit returns at once instead of
    // notifying twice.
    focused_ = false;
    dirty_ = true;
    Refresh();
    // A copy: a listener may empty the field while it reads the text.
    std::string entered = text_;
    onEndEdit.Invoke(entered);
    Wipe(entered);
}

void InputField::OnPointerDown(const PointerEventData&) { ActivateInputField(); }

void InputField::Type(std::string_view typed) {
    // With no limit room stays at -1, which neither the stop nor the countdown below reacts to.
    int room = characterLimit > 0 ? characterLimit - CodePoints(text_) : -1;
    for (size_t i = 0; i < typed.size();) {
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        // Takes the lead byte with its continuation bytes, so a character is added or dropped
        // whole. Stray continuation bytes and control characters are skipped without using up
        // room.
        size_t length = 1;
        while (i + length < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + length]))) ++length;
        const bool control = lead < 0x20 || lead == 0x7f;
        if (!control && !IsContinuation(lead)) {
            if (room == 0) break;
            text_.append(typed.substr(i, length));
            if (room > 0) --room;
        }
        i += length;
    }
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the last character's lead byte: for a three-byte character after "a", end goes
    // from 3 to 1 and "a" remains. The removed bytes are zeroed before the resize, while they are
    // still within the string.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    for (size_t i = end; i < text_.size(); ++i) text_[i] = 0;
    text_.resize(end);
}

void InputField::Update() {
    if (!focused_) return;
    // Losing interactivity drops the focus without calling onEndEdit, and the text is kept.
    if (!AcceptsInput()) {
        focused_ = false;
        dirty_ = true;
        Refresh();
        return;
    }
    // Typed characters are applied before the submit check, so those arriving in the same frame as
    // the submit key reach onEndEdit.
    if (const std::string& typed = Input::inputString(); !typed.empty()) {
        Type(typed);
        dirty_ = true;
    }
    if (Input::GetKeyDown(BACKSPACE_KEY)) {
        Backspace();
        dirty_ = true;
    }
    // The caret shows in the first half of each blink period, counted from activation; the label
    // is rebuilt only when the phase flips.
    const bool blink = std::fmod(Time::time() - caretSince_, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
    if (blink != caretOn_) {
        caretOn_ = blink;
        dirty_ = true;
    }
    Refresh();
    if (Input::GetKeyDown(SUBMIT_KEY) || Input::GetKeyDown(KEYPAD_SUBMIT_KEY)) {
        DeactivateInputField();
        return;
    }
    // A press elsewhere ends the editing; the press that gave the keyboard does not.
    if (Input::GetMouseButtonDown(0) && Time::frameCount() != focusFrame_) {
        auto* rect = node().GetComponent<RectTransform>();
        if (!rect || !rect->Contains(Input::mousePosition())) DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (!dirty_) return;
    dirty_ = false;
    shown_.clear();
    if (contentType == ContentType::Password) {
        // One bullet per code point, not per byte, so the label shows the length but never
        // receives the password.
        for (int i = CodePoints(text_); i > 0; --i) shown_ += kBullet;
    } else {
        shown_ += text_;
    }
    if (focused_ && caretOn_) shown_ += kCaret;
    // Assigned only on a difference, so an unchanged label is not written to.
    if (Text* label = textComponent.get(); label && label->text != shown_) label->text = shown_;
    if (Text* hint = placeholder.get()) {
        const bool show = text_.empty() && !focused_;
        if (hint->enabled() != show) hint->SetEnabled(show);
    }
}

// Disabling discards the entered text and ends focus without calling onEndEdit; Refresh then
// clears the label too.
void InputField::OnDisable() {
    focused_ = false;
    Wipe(text_);
    dirty_ = true;
    Refresh();
}

InputField::~InputField() { Wipe(text_); }

}  // namespace engine
