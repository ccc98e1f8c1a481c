#pragma once
// LogEntry: one row of the console's text lists (versions, logs, SDK lines). It keeps the
// row's whole text and shows its first line; a press on the row shows the whole text or the
// first line again. The row's height follows its label's wrapped text (+ 8), measured again
// whenever the text or the label's width changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hairsalon {

class LogEntry : public engine::Component {
public:
    // Reference pixels added to the label's wrapped height.
    static constexpr float HEIGHT_PADDING = 8;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    std::string full_text;
    std::string short_text;
    bool show_full = false;
    bool update_size = true;

    // Every row of every page, oldest first (a row made again from an old one counts as new).
    static const std::vector<LogEntry*>& instances();

    // Takes the label's text as the row's whole text and shows its first line.
    void Init();
    void Update() override;
    ~LogEntry() override;

private:
    void Toggle();
    void Resize();
    bool hooked_ = false;
    float sizedWidth_ = -1;
};

}  // namespace hairsalon
