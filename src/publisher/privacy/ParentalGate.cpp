/*
 * Runs one question from opening to a single ending: Open builds the template, Wire connects the
 * buttons, and Ask sets the sum or the locked message. Keys go through Type, which hands the
 * second digit's result to Finish; Close ends the gate without a result. Each gate ends at its
 * first full answer, so the run of wrong answers and the lockout time are static and outlive it.
 */
#include "src/publisher/privacy/ParentalGate.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/publisher/privacy/FindNamed.h"
#include "src/publisher/privacy/ParentalGateButtonLock.h"
#include "src/publisher/storage/InstallRandom.h"

namespace hairsalon {
namespace {
// Indexed by the factor itself, so it must reach kMaxFactor. Products run from 3 × 4 = 12 to 9 × 9
// = 81, which is why Type can wait for exactly two digits.
constexpr const char* kNumberWords[] = {"zero", "one", "two", "three", "four",
                                        "five", "six", "seven", "eight", "nine"};
// Factors whose product always has two digits and is beyond a young child's sums.
constexpr int kMinFirst = 3, kMinSecond = 4, kMaxFactor = 9;

// A part the template lacks, or one without a Button, is skipped.
void OnClick(engine::Node& root, const std::string& name, std::function<void()> action) {
    engine::Node* node = FindNamed(root, name);
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(action));
}
}  // namespace

ParentalGate* ParentalGate::Open(ParentalGateButtonLock* lock) {
    if (current_) return nullptr;
    engine::Node* root = engine::Resources::Instantiate(TEMPLATE);
    if (!root) return nullptr;
    engine::SceneManager::DontDestroyOnLoad(root);
    auto* gate = root->AddComponent<ParentalGate>();
    gate->lock_ = lock;
    // Wire comes before Ask, because Ask ends in ShowTyped, which writes to the label Wire finds.
    gate->Wire();
    gate->Ask();
    return gate;
}

void ParentalGate::Awake() { current_ = this; }

void ParentalGate::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void ParentalGate::Wire() {
    engine::Node& root = node();
    for (int digit = 0; digit <= 9; ++digit)
        OnClick(root, DIGIT_PREFIX + std::to_string(digit), [this, digit] { Type(digit); });
    OnClick(root, CLOSE_NAME, [this] { Close(); });
    OnClick(root, BACKGROUND_NAME, [this] { Close(); });
    if (engine::Node* answer = FindNamed(root, ANSWER_NAME)) answer_label_ = answer->GetComponent<engine::Text>();
}

bool ParentalGate::IsLockedOut() { return locked_until_ >= 0 && engine::Time::time() < locked_until_; }

void ParentalGate::Ask() {
    engine::Node* keypad = FindNamed(node(), KEYPAD_NAME);
    // The lockout is looked at only here, when the gate opens: a gate showing the locked message
    // keeps it after the minute is over, until it is closed and opened again.
    if (IsLockedOut()) {
        question_ = LOCKED_TEXT;
        // A negative answer makes Type ignore every key.
        answer_ = -1;
        if (keypad) keypad->SetActive(false);
    } else {
        const int a = InstallRandom::Range(kMinFirst, kMaxFactor + 1);
        const int b = InstallRandom::Range(kMinSecond, kMaxFactor + 1);
        answer_ = a * b;
        question_ = std::string("Grown-ups only: what is ") + kNumberWords[a] + " times " + kNumberWords[b] + "?";
        if (keypad) keypad->SetActive(true);
    }
    if (engine::Node* label = FindNamed(node(), QUESTION_NAME))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = question_;
    typed_.clear();
    ShowTyped();
}

void ParentalGate::ShowTyped() {
    engine::Text* label = answer_label_.get();
    if (!label) return;
    std::string shown;
    for (size_t i = 0; i < 2; ++i) {
        if (i) shown += ' ';
        // Places not yet typed show as underscores: "_ _", then "4 _", then "4 2".
        shown += i < typed_.size() ? typed_[i] : '_';
    }
    label->text = shown;
}

void ParentalGate::Type(int digit) {
    if (finished_ || answer_ < 0 || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
    if (typed_.size() < 2) return;
    Finish(std::stoi(typed_) == answer_);
}

void ParentalGate::Finish(bool correct) {
    // Set first, so that later keys or a close cannot end the same gate twice.
    finished_ = true;
    ParentalGateButtonLock* lock = lock_.get();
    if (correct) {
        wrong_in_a_row_ = 0;
    } else if (++wrong_in_a_row_ >= MAX_WRONG_ANSWERS) {
        wrong_in_a_row_ = 0;
        // The third miss at time 100 locks until 160; at 160 itself IsLockedOut is false again.
        // The count restarts at zero, so the next lockout takes three new misses.
        locked_until_ = engine::Time::time() + LOCKOUT_SECONDS;
        engine::Log::Info("ParentalGate: shut for a minute after wrong answers");
    }
    // Cleared before the listeners run, so one of them can open a new gate at once.
    current_ = nullptr;
    engine::Destroy(&node());
    if (!lock) return;
    if (correct) lock->onCorrectAnswer.Invoke();
    else lock->onWrongAnswer.Invoke();
}

void ParentalGate::Close() {
    // Closing leaves the run of wrong answers as it stands: two misses, a close and one more miss
    // still lock the gate.
    if (finished_) return;
    finished_ = true;
    ParentalGateButtonLock* lock = lock_.get();
    current_ = nullptr;
    engine::Destroy(&node());
    if (lock) lock->onClose.Invoke();
}

void ParentalGate::Reset() {
    current_ = nullptr;
    wrong_in_a_row_ = 0;
    locked_until_ = -1;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ParentalGate", [] { ParentalGate::Reset(); });
}  // namespace

}  // namespace hairsalon
