#pragma once
// SDKDebuggingEntry: one channel's row on the SDK debugging page: its name and a switch
// ("Enabled" on green, "Disabled" on red) remembered in the saved data. Switching shows or
// hides every line of that channel on the SDK lines page.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hairsalon {

class SDKDebuggingEntry : public engine::Component {
public:
    static constexpr const char* ENABLED_TEXT = "Enabled";
    static constexpr const char* DISABLED_TEXT = "Disabled";

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    engine::Color enabled_color{0.38f, 0.81f, 0.53f, 1};
    engine::Color disabled_color{0.93f, 0.38f, 0.40f, 1};
    int filter = -1;
    bool isEnabled = false;

    // Every channel row, oldest first.
    static const std::vector<SDKDebuggingEntry*>& instances();

    // Takes the channel (its number) and its stored switch.
    void Init(int filter);
    // The switch pressed.
    void Toggle();
    ~SDKDebuggingEntry() override;

private:
    void Show();
    bool hooked_ = false;
};

}  // namespace hairsalon
