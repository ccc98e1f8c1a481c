/*
 * Runs the unlock field and the console panel behind it, and feeds the panel with log lines.
 * Update lets TryShow open the field for a limited time; what is typed reaches OnEndEdit, which
 * leads to Show or Close, and both store the state that Start reads back. input_active marks a
 * timed unlock and console_active the open panel, and the countdown runs only while the first is
 * set without the second. The log listener compares threads with the one recorded in Awake, so
 * Awake has to come before the first line.
 */
#include "src/publisher/console/DebugConsole.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Crypto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/publisher/console/ActionButton.h"
#include "src/publisher/console/Console.h"
#include "src/publisher/console/ConsoleNumbers.h"
#include "src/publisher/storage/SavedData.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {
namespace {

// The return after the switch covers a value outside the listed levels, which then counts as a
// plain message.
int LogType(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return Console::LOG_TYPE_ERROR;
        case engine::LogLevel::Warning: return Console::LOG_TYPE_WARNING;
        case engine::LogLevel::Info:
        case engine::LogLevel::Debug: return Console::LOG_TYPE_MESSAGE;
    }
    return Console::LOG_TYPE_MESSAGE;
}

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

}  // namespace

// The phrase itself is not stored: its digest is compared with KEY in constant time, so the
// duration does not tell how many digits agree.
bool DebugConsole::Matches(std::string_view phrase) {
    return engine::Crypto::ConstantTimeEquals(engine::Crypto::Sha512Hex(phrase), KEY);
}

void DebugConsole::Awake() {
    instance_ = this;
    main_thread_ = std::this_thread::get_id();
}

void DebugConsole::OnEnable() {
    // A handle other than 0 means the console is already listening; a second listener would show
    // each line twice.
    if (log_listener_) return;
    engine::Ref<DebugConsole> self(this);
    log_listener_ = engine::Log::AddListener([self](engine::LogLevel level, const std::string& line) {
        DebugConsole* c = self.get();
        // Rows are scene objects: a line from another thread is not ours to show.
        if (!c || std::this_thread::get_id() != c->main_thread_) return;
        if (Console* panel = c->console.get()) panel->HandleLog(line, "", LogType(level));
    });
}

void DebugConsole::OnDisable() { StopListening(); }

void DebugConsole::StopListening() {
    // OnDisable and the destructor both come here; setting the handle to 0 makes the second call
    // do nothing.
    if (log_listener_) engine::Log::RemoveListener(log_listener_);
    log_listener_ = 0;
}

DebugConsole::~DebugConsole() {
    StopListening();
    // A newer console may have taken instance_ over in its Awake, and then it must stay.
    if (instance_ == this) instance_ = nullptr;
}

void DebugConsole::Start() {
    // The application's identifier is fixed for the run: read once, not every frame.
    bundle_id_ = SystemUtils::GetBundleID();
    if (engine::InputField* field = input_field.get()) {
        engine::Ref<DebugConsole> self(this);
        field->onEndEdit.AddListener([self](const std::string& entered) {
            if (DebugConsole* c = self.get()) c->OnEndEdit(entered);
        });
    }
    input_timeout = 0;
    console_active = false;
    input_active = false;
    if (Console* panel = console.get()) SetActive(&panel->node(), false);
    SetActive(consoleContainer.get(), false);
    SetActive(input_holder.get(), false);
    // Restoring follows the resets above, which would otherwise hide the console again. Show sets
    // console_active and leaves input_active false, so Update's countdown does not start.
    if (SavedData::GetInt(KEY_SAVED_STATE, 0) > 0) {
        Show();
        // No time limit: the field waits for "close".
        ShowInputField();
    }
}

void DebugConsole::Update() {
    UpdateGameInfo();
    TryShow();
    // Opening the console stops the countdown. At 0.05 seconds a frame, the 15 seconds run out
    // after about 300 frames.
    if (input_active && !console_active) {
        input_timeout -= engine::Time::deltaTime();
        if (input_timeout <= 0) Close();
    }
    if (Console* panel = console.get()) panel->FlushRows();
}

void DebugConsole::UpdateGameInfo() {
    engine::Text* label = txtGameInfo.get();
    if (!label) return;
    game_info_.assign("Game ID: ").append(bundle_id_);
    game_info_.append("\nScene ID: ").append(engine::SceneManager::ActiveScene().name());
    game_info_.append("\nFPS: ");
    const float dt = engine::Time::deltaTime();
    // A frame time of 0.02 gives 50; a frame time of zero gives 0 instead of a division by zero.
    ConsoleNumbers::AppendTenths(game_info_, dt > 0 ? 1.0 / dt : 0.0);
    if (label->text != game_info_) label->text = game_info_;
}

void DebugConsole::TryShow() {
    // The presses are checked once a frame, so a count that has already passed the threshold opens
    // the field too. While the window is open, further presses do not restart its time.
    if (input_active || ActionButton::actions_couted < CLICK_THRESHOLD) return;
    ActionButton::Reset();
    ShowInputField();
    input_timeout = INPUT_ACTIVATION_LIMIT;
    input_active = true;
}

void DebugConsole::ShowInputField() {
    SetActive(input_holder.get(), true);
    if (engine::InputField* field = input_field.get()) field->ActivateInputField();
}

void DebugConsole::OnEndEdit(const std::string& entered) {
    if (engine::InputField* field = input_field.get()) field->Clear();
    // With the console open, the field takes only the closing word; other input is cleared and the
    // console stays.
    if (console_active) {
        if (entered == CLOSE_WORD) Close();
        return;
    }
    // Starts as false, so a check that throws ends like a wrong phrase and closes the window.
    bool matches = false;
    try {
        matches = Matches(entered);
    } catch (const std::exception& e) {
        // What was typed is never named.
        engine::Log::Info(std::string("DebugConsole: the pass phrase could not be checked: ") + e.what());
    }
    if (matches) Show();
    else Close();
}

void DebugConsole::Show() {
    if (console_active) return;
    SetActive(consoleContainer.get(), true);
    // input_active is left as it was: after a timed unlock it stays true, which keeps TryShow from
    // opening the field again until Close.
    console_active = true;
    if (Console* panel = console.get()) SetActive(&panel->node(), true);
    SavedData::SetInt(KEY_SAVED_STATE, 1);
}

// Serves a failed or expired unlock as well as an open console, so it does not return early when
// console_active is false. The press count is reset here so that presses made during the window do
// not count towards the next one.
void DebugConsole::Close() {
    ActionButton::Reset();
    console_active = false;
    input_active = false;
    SetActive(consoleContainer.get(), false);
    if (Console* panel = console.get()) SetActive(&panel->node(), false);
    SetActive(input_holder.get(), false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
}

// The text goes straight to the label and is not kept elsewhere; without a label the call has no
// effect.
void DebugConsole::UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given) {
    if (engine::Text* label = textLastAdInfo.get())
        label->text = "Last completed ad info:\nAd network: " + ad_network + "\nAd type: " + ad_type +
                      "\nReward given: " + (reward_given ? "True" : "False") + "\n";
}

}  // namespace hairsalon
