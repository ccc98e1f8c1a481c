#pragma once
// DebugConsole: the hidden developer console. Seven presses in a row on the hotspot
// (ActionButton) show the unlock field for 15 seconds; the pass phrase typed there, whose
// SHA-512 digest must equal KEY (a build setting), shows the console, and "close" typed into
// the same field hides it again. The shown state is stored ("debug_console_enabled") and
// comes back at the next start, with the field waiting for "close". A wrong phrase, the end
// of the 15 seconds or "close" hide everything. Nothing typed is logged or kept.
//
// While it is enabled the console hears the engine's log (rows of its logs page), shown or
// not. It reads the publisher services and changes nothing of the game.
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class Console;

class DebugConsole : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "DebugConsole";
    static constexpr const char* KEY_SAVED_STATE = "debug_console_enabled";
    static constexpr int CLICK_THRESHOLD = 7;
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;  // seconds of frame time
    static constexpr const char* CLOSE_WORD = "close";
    // The pass phrase's SHA-512 digest, 128 lowercase hexadecimal digits, fixed in the build.
    static const std::string_view KEY;

    // Shows or hides the unlock field.
    engine::Ref<engine::Node> input_holder;
    engine::Ref<Console> console;
    engine::Ref<engine::InputField> input_field;
    engine::Ref<engine::Node> consoleContainer;
    engine::Ref<engine::Text> textLastAdInfo;
    engine::Ref<engine::Text> txtGameInfo;
    bool console_active = false;
    bool input_active = false;
    double input_timeout = 0;

    // The console, while one exists.
    static DebugConsole* instance() { return instance_; }

    // The last ad that finished, for the console's header.
    void UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given);
    // Opens the unlock window after enough presses on the hotspot.
    void TryShow();
    void Show();
    void Close();
    // The unlock field's editing ended with `entered`.
    void OnEndEdit(const std::string& entered);
    // Whether `phrase` is the pass phrase.
    static bool Matches(std::string_view phrase);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    ~DebugConsole() override;

private:
    void UpdateGameInfo();
    void ShowInputField();
    void StopListening();

    static inline DebugConsole* instance_ = nullptr;
    int log_listener_ = 0;
    std::thread::id main_thread_;
    std::string game_info_;
    std::string bundle_id_;
};

}  // namespace hairsalon
