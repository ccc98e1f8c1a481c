#pragma once
// HairstylePicture: the pictures of the example hairstyles that the wish cards show, packaged
// beside the example records as "<assets>/HairstylePictures/<name>.png". The authoring copy
// of the salon draws one from the seated character: her head and hair alone, on
// transparency, framed on her head.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace hairsalon {

class HairstylePicture {
public:
    static constexpr const char* FOLDER = "HairstylePictures";
    // Side of a packaged picture, pixels (drawn at twice the size and averaged down).
    static constexpr int SIZE = 256;
    // World units the picture spans, centred this far below the head's anchor.
    static constexpr float FRAME = 6.4f;
    static constexpr float FRAME_DROP = 0.7f;
    // Object layer the character is drawn on, alone, while she is captured.
    static constexpr int CAPTURE_LAYER = 30;

    static std::string Path(const std::string& name);
    // The packaged picture as a sprite; null (logged) when it is missing or damaged.
    static std::shared_ptr<engine::Sprite> Load(const std::string& name);
    // Draws the seated character into the packaged folder under `name`. False (logged) when
    // there is no character or no renderer, or the file cannot be written.
    static bool Capture(const std::string& name);
};

}  // namespace hairsalon
