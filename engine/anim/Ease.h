#pragma once
// Ease: the standard Penner easing curves, by name. A curve maps the
// normalised time of a pass (0..1) to the fraction of the way from the start
// value to the target; elastic and back curves leave [0, 1] on the way.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Number of curves; every value below it is a valid Ease.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Fraction of the way along the curve at normalised time `t` (clamped to [0, 1]).
// Exactly 0 at t = 0 and exactly 1 at t = 1 for every curve.
float ApplyEase(Ease ease, float t);

// The curve's name as scene data writes it ("OutQuart"); "Linear" for an unknown value.
std::string_view EaseName(Ease ease);
// The curve with that name (case-sensitive), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
