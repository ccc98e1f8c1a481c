#pragma once
// SalonModes: the salon's dress-up and photo-shoot modes on top of the styling salon: the mode
// buttons ("DressUpButton", "PhotoShootButton"), the dress-up bars (costumes and hand-held
// items, "ExitDressUpButton"), the photo shoot's backdrop of wallpapers with its camera button
// ("CameraButton"), zoom slider and "ExitPhotoShootButton", the photo camera and its flash, the
// pop-up that offers the photo ("AddToAlbumButton", "EditPhotoButton", "RetakePhotoButton"),
// and the three pictures on the wall. Built after the styling interface, whose bars it slides.
namespace engine {
class Scene;
}

namespace content {

void BuildSalonModes(engine::Scene& scene);
// Registers the "Wallpaper" template the backdrop throws.
void RegisterWallpaperTemplate();

}  // namespace content
