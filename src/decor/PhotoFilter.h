#pragma once
// PhotoFilter: the looks a photo can be shown through in the photo-editing scene. Each works
// on an RGBA picture in place and keeps it opaque; each is plainly different from the others
// and from the photo itself.
#include <cstdint>
#include <span>

namespace hairsalon {

class PhotoFilter {
public:
    enum class Kind {
        Warm,           // golden afternoon light
        Cool,           // blue morning light
        Sepia,          // an old brown photograph
        BlackAndWhite,  // grey, with a little more contrast
        Vivid,          // stronger colours and contrast
        DreamyGlow,     // bright parts bloom softly, colours lift towards pastel
        Vignette,       // the corners darken to frame the middle
        Comic,          // flat bands of colour, like a comic print
    };
    static constexpr int COUNT = 8;

    // Filters `rgba` (width * height * 4 bytes, any row order) in place.
    static void Apply(Kind kind, std::span<uint8_t> rgba, int width, int height);
};

}  // namespace hairsalon
