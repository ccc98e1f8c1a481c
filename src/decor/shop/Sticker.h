#pragma once
// Sticker: a sticker of the photo editor as a coin-priced item, with its picture (shown in the
// buy panel) and, for stickers closed by an ad instead, its ad lock.
#include "engine/core/Ref.h"
#include "src/decor/shop/PhotoDecoration.h"

namespace engine {
class Image;
}

namespace hairsalon {

class AdLock;

class Sticker : public PhotoDecoration {
public:
    engine::Ref<AdLock> adLock;
    engine::Ref<engine::Image> image;
};

}  // namespace hairsalon
