#include "src/decor/WallPicturesController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/decor/PictureSprite.h"
#include "src/decor/WallPhotoData.h"
#include "src/salon/state/SelectedPicture.h"

namespace hairsalon {

void WallPicturesController::Start() {
    for (int n = 0; n < PLACES; ++n) stored_[n].Load<WallPhotoData>(WallPhotoData::Key(n), pictureResolution);
}

bool WallPicturesController::loaded() const {
    if (!started()) return false;
    for (const StoredPhoto& s : stored_)
        if (s.state() == StoredPhoto::State::Loading) return false;
    return true;
}

void WallPicturesController::Update() {
    for (StoredPhoto& s : stored_) s.Poll();
    if (!shown_ && loaded()) ShowLoaded();
}

void WallPicturesController::ShowLoaded() {
    shown_ = true;
    loadedTextures.clear();
    for (const StoredPhoto& s : stored_)
        if (s.ready()) loadedTextures.push_back(s.picture());
    // The loaded pictures fill the frames from the first: a missing one leaves no gap.
    for (size_t i = 0; i < loadedTextures.size() && i < pictures.size(); ++i) {
        engine::SpriteRenderer* frame = pictures[i].get();
        if (!frame) continue;
        PictureSprite::Show(*frame, loadedTextures[i], pictureWidth);
        frame->color = {1, 1, 1, 1};
    }
}

void WallPicturesController::UpdatePictures(const std::shared_ptr<engine::Texture>& picture) {
    if (!picture) return;
    std::vector<uint8_t> png = picture == SelectedPicture::texture ? SelectedPicture::EncodeToPng() : picture->EncodePNG();
    if (png.empty()) return;
    std::vector<StoredPhoto*> ready;
    for (StoredPhoto& s : stored_) {
        s.Wait();
        if (s.ready()) ready.push_back(&s);
    }
    // The records move one place on; the stored photos in memory follow them, so a second
    // picture hung in the same visit pushes this one on instead of dropping it.
    StoredPhoto after[PLACES] = {stored_[0], stored_[1], stored_[2]};
    if (ready.size() >= 2 && StoredPhoto::Save<WallPhotoData>(WallPhotoData::Key(2), ready[1]->png())) after[2] = *ready[1];
    if (!ready.empty() && StoredPhoto::Save<WallPhotoData>(WallPhotoData::Key(1), ready[0]->png())) after[1] = *ready[0];
    if (StoredPhoto::Save<WallPhotoData>(WallPhotoData::Key(0), png)) after[0].SetReady(std::move(png), picture);
    for (int n = 0; n < PLACES; ++n) stored_[n] = std::move(after[n]);
}

}  // namespace hairsalon
