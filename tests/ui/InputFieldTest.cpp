// The one-line text field: the keyboard goes to it on a press or when asked, typing and
// Backspace edit it (UTF-8 aware), Return or a press elsewhere end the editing, and a
// Password field shows bullets.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        // At 960 x 540 (scale 0.5) the field covers x 330..630, y 245..295 (y up).
        Image* back = MakeImage("Field", &canvas->node(), {0, 0}, {600, 100});
        field = back->node().AddComponent<InputField>();
        label = MakeRect("Text", &back->node(), {0, 0}, {600, 100})->node().AddComponent<Text>();
        hint = MakeRect("Hint", &back->node(), {0, 0}, {600, 100})->node().AddComponent<Text>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        UiFrame();
    }
    void Typed(const std::string& text) {
        Input::QueueText(text);
        UiFrame();
    }
    void Key(const std::string& name) {
        Input::QueueKey(name);
        UiFrame();
    }

    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypedTextGoesToTheFieldOnlyWhileItHasTheKeyboard) {
    Typed("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    Tap({480, 270});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    Typed("ab\x01\n");  // control characters are dropped
    Typed("c\xc3\xa9");
    EXPECT_EQ(field->text(), "abc\xc3\xa9");
    Key("Backspace");  // the whole two-byte character goes
    EXPECT_EQ(field->text(), "abc");
    Key("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    EXPECT_EQ(label->text, "abc");  // no caret once the keyboard has gone
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditingButNotThePressThatOpenedIt) {
    field->ActivateInputField();
    Typed("x");
    Press({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"x"});
    Release({100, 100});
    // Asked for the keyboard in the frame of a press outside: it keeps it.
    Input::QueuePointerDown({100, 100});
    testing_support::StepFrame();
    field->ActivateInputField();
    field->Update();
    EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, APasswordFieldShowsBulletsAndTheLimitHolds) {
    field->contentType = InputField::ContentType::Password;
    field->characterLimit = 4;
    field->ActivateInputField();
    Typed("se\xc3\xa9ret");
    EXPECT_EQ(field->text(), "se\xc3\xa9r");
    Key("Keypad Enter");
    EXPECT_EQ(label->text, "\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2");
    EXPECT_EQ(ended, std::vector<std::string>{"se\xc3\xa9r"});
}

TEST_F(InputFieldTest, HidingTheFieldForgetsItsTextWithoutEndingTheEditing) {
    field->ActivateInputField();
    Typed("half");
    field->node().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(ended.empty());
    field->node().SetActive(true);
    Typed("more");
    EXPECT_EQ(field->text(), "");  // the keyboard went with it
    // A caret blinks while the field is empty and has the keyboard.
    field->ActivateInputField();
    EXPECT_EQ(label->text, "|");
    UiFrames(40);
    EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace ui_test
