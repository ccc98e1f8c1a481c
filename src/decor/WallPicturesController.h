#pragma once
// WallPicturesController: the three latest pictures hung on the salon wall, newest first. The
// pictures are read when the salon starts; UpdatePictures hangs a new one (the oldest goes)
// and the frames show it from the next visit on.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/decor/StoredPhoto.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hairsalon {

class WallPicturesController : public engine::Component {
public:
    static constexpr int PLACES = 3;

    // The wall's frames, newest first; each shows its picture `pictureWidth` world units wide.
    std::vector<engine::Ref<engine::SpriteRenderer>> pictures;
    float pictureWidth = 1.2f;
    // Pixels across the pictures are decoded at.
    int pictureResolution = 512;
    // The pictures read at start, in place order, the missing and broken ones left out.
    std::vector<std::shared_ptr<engine::Texture>> loadedTextures;

    // Stores `picture` as the newest wall picture: the stored ones move one place on and the
    // oldest of three drops off.
    void UpdatePictures(const std::shared_ptr<engine::Texture>& picture);
    // Whether every wall record has been read and decoded.
    bool loaded() const;

    void Start() override;
    void Update() override;

private:
    void ShowLoaded();

    StoredPhoto stored_[PLACES];
    bool shown_ = false;
};

}  // namespace hairsalon
