#pragma once
// PaletteSlider: slides the colour palette in and out through its animator's
// "SlideIn" and "SlideOut" triggers. A slide cannot be interrupted: `canSlide`
// comes back only through ResetSlide, bound to the end of the slide animations.
// The state is shared: the palette keeps it from one styling scene to the next.
#include <string_view>

#include "engine/core/Component.h"

namespace hairsalon {

class PaletteSlider : public engine::Component {
public:
    enum class SliderState { Out = 0, In = 1 };
    static inline SliderState currentState = SliderState::Out;
    static constexpr std::string_view animSlideIn = "SlideIn";
    static constexpr std::string_view animSlideOut = "SlideOut";
    bool canSlide = true;

    // Toggles the palette unless a slide is under way.
    void SlidePalette();
    // Slides it out when it is in: at once with `force`, otherwise only when it may slide.
    void SlidePaletteOut(bool force);
    void ResetSlide() { canSlide = true; }

private:
    void Trigger(std::string_view name);
};

}  // namespace hairsalon
