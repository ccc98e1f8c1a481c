/*
 * Stores a clamped value in SetValue and draws it in Update, finishing one Update after 1 has been
 * drawn.
 */
#include "src/salon/ProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hairsalon {

void ProgressBar::SetValue(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
    if (onChange) onChange(m_value);
}

void ProgressBar::Update() {
    if (m_isDone) {
        // Both callbacks are cleared before the call, so later Updates find nothing left to run.
        auto done = std::move(onDone);
        onDone = nullptr;
        onChange = nullptr;
        if (done) done();
        return;
    }
    if (engine::Image* fill = fillImage.get()) fill->fillAmount = m_value;
    if (engine::Text* t = label.get()) t->text = std::to_string(static_cast<int>(m_value * 100)) + "%";
    if (m_value >= 1.0f) m_isDone = true;
}

}  // namespace hairsalon
