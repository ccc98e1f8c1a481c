#pragma once
// InputField: a one-line text field. A press on it (or ActivateInputField) gives it the
// keyboard: the text typed each frame is added (control characters are dropped), Backspace
// takes the last character away, and Return (or the keypad's Enter) ends the editing, as
// does a press anywhere outside the field; onEndEdit then hears the text. The field shows
// its text in `textComponent` (a bullet per character for a Password field) with a blinking
// caret while it has the keyboard, and `placeholder` while it is empty.
//
// Being disabled or deactivated takes the keyboard away without ending the editing and
// forgets the typed text, which is overwritten in memory whenever the field lets it go.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Component, public PointerDownHandler {
public:
    enum class ContentType { Standard, Password };

    // Key names (as Input reports them) that end the editing.
    static constexpr const char* SUBMIT_KEY = "Return";
    static constexpr const char* KEYPAD_SUBMIT_KEY = "Keypad Enter";
    static constexpr const char* BACKSPACE_KEY = "Backspace";
    // Seconds the caret shows, then hides.
    static constexpr double CARET_BLINK_SECONDS = 0.53;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    // Most characters (UTF-8 code points) the field holds; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    // The editing ended (Return, or a press elsewhere), with the text as it then was.
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text without ending the editing.
    void SetTextWithoutNotify(std::string_view text);
    // Empties the field, overwriting what it held.
    void Clear();
    bool isFocused() const { return focused_; }
    // Gives the field the keyboard (a press in this frame elsewhere does not take it away).
    void ActivateInputField();
    // Ends the editing: the field lets the keyboard go and onEndEdit hears the text.
    void DeactivateInputField();

    void OnPointerDown(const PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
    ~InputField() override;

private:
    void Type(std::string_view typed);
    void Backspace();
    // Puts the text (or its bullets), the caret and the placeholder on screen when they changed.
    void Refresh();
    bool AcceptsInput() const;

    std::string text_;
    // What textComponent shows (kept so an unchanged frame assigns nothing).
    std::string shown_;
    bool focused_ = false;
    int64_t focusFrame_ = -1;
    double caretSince_ = 0;
    bool caretOn_ = false;
    bool dirty_ = true;
};

}  // namespace engine
