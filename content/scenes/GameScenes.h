#pragma once
// The game's scenes, by their exact names: "Pellimo_Intro", "LoaderScene",
// "MainMenuScene", "MainMenuScene2", "HairstylingScene", "ProgressScene",
// "GalleryScene" and "PhotoEditingScene".
namespace content {

void RegisterIntroScene();
void RegisterLoaderScene();
void RegisterMainMenuScenes();
void RegisterHairstylingScene();
void RegisterProgressScene();
void RegisterGalleryScene();
void RegisterPhotoEditingScene();

inline void RegisterGameScenes() {
    RegisterIntroScene();
    RegisterLoaderScene();
    RegisterMainMenuScenes();
    RegisterHairstylingScene();
    RegisterProgressScene();
    RegisterGalleryScene();
    RegisterPhotoEditingScene();
}

}  // namespace content
