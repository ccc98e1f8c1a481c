#pragma once
// SelectedPicture: the most recent photo, carried from the photo shoot to the scenes that
// place and edit it. Set by the photo camera; read by the album, the wall and the filters;
// cleared by the album once it has saved the photo and when the salon starts again.
//
// The photo's PNG is encoded in the background as soon as it is taken (a 1920 x 1080
// encoding takes several frames' time), so saving it later does not hold a frame.
#include <memory>
#include <vector>

namespace engine {
class PngJob;
class Texture;
}  // namespace engine

namespace hairsalon {

class SelectedPicture {
public:
    // The photo (opaque RGB), or null.
    static inline std::shared_ptr<engine::Texture> texture;

    // Takes a new photo and starts encoding it.
    static void Set(std::shared_ptr<engine::Texture> picture);
    // Forgets the photo (and its encoding).
    static void Clear();
    // The PNG file of the photo: the background encoding's result (waiting for it if it is
    // still running), or an encoding made now when the photo was set another way. Empty when
    // there is no photo or it cannot be encoded.
    static std::vector<uint8_t> EncodeToPng();
    // The background encoding of the present photo, or null.
    static std::shared_ptr<engine::PngJob> encoding() { return encoding_; }

private:
    // The job encodes exactly this picture; a picture assigned to `texture` directly has none.
    static inline std::shared_ptr<engine::PngJob> encoding_;
    static inline std::weak_ptr<engine::Texture> encoded_;
};

}  // namespace hairsalon
