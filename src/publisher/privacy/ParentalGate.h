#pragma once
// ParentalGate: the question in front of anything that leaves the game. It asks, in words,
// for the product of two numbers ("seven times six") and takes the two-digit answer from a
// keypad: a grown-up answers in a few seconds, while a young child cannot read the words and
// guesses one number in a hundred. A wrong answer closes the gate (the next opening asks
// anew), and after three wrong answers in a row it stays shut for a minute of play.
//
// The gate is built from the "ParentalGate" template (its look belongs to the game's
// content) and reports to the lock that opened it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hairsalon {

class ParentalGateButtonLock;

class ParentalGate : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ParentalGate";
    static constexpr const char* QUESTION_NAME = "ParentalGateQuestion";
    static constexpr const char* ANSWER_NAME = "ParentalGateAnswer";
    static constexpr const char* CLOSE_NAME = "ParentalGateBtnClose";
    static constexpr const char* BACKGROUND_NAME = "ParentalGateBackground";
    static constexpr const char* KEYPAD_NAME = "ParentalGateKeypad";
    // The keypad's buttons are this prefix followed by their digit.
    static constexpr const char* DIGIT_PREFIX = "GateDigit";
    static constexpr int MAX_WRONG_ANSWERS = 3;
    static constexpr double LOCKOUT_SECONDS = 60;  // frame time
    static constexpr const char* LOCKED_TEXT = "Please ask a grown-up to try again in a minute.";

    // Opens the gate for `lock`; null when one is open already or there is no template.
    static ParentalGate* Open(ParentalGateButtonLock* lock);
    static ParentalGate* current() { return current_; }

    // One key of the keypad.
    void Type(int digit);
    // Ends the gate without an answer.
    void Close();
    const std::string& question() const { return question_; }
    const std::string& typed() const { return typed_; }
    // After too many wrong answers, for LOCKOUT_SECONDS of frame time.
    static bool IsLockedOut();

    void Awake() override;
    void OnDestroy() override;
    static void Reset();

private:
    void Wire();
    void Ask();
    void ShowTyped();
    void Finish(bool correct);

    engine::Ref<ParentalGateButtonLock> lock_;
    engine::Ref<engine::Text> answer_label_;
    std::string question_;
    std::string typed_;
    int answer_ = -1;
    bool finished_ = false;

    static inline ParentalGate* current_ = nullptr;
    static inline int wrong_in_a_row_ = 0;
    static inline double locked_until_ = -1;
};

}  // namespace hairsalon
