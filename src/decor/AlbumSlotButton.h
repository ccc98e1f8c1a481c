#pragma once
// AlbumSlotButton: a tap on an album slot's frame (a sprite with a 2D collider): it places the
// new photo there, or views the slot's photo, or closes the one being viewed.
#include "engine/core/Ref.h"
#include "src/presentation/ClickListener.h"

namespace hairsalon {

class PhotoAlbumController;

class AlbumSlotButton : public ClickListener {
public:
    engine::Ref<PhotoAlbumController> pac;
    int slot = 0;

    void ProcessClick() override;
};

}  // namespace hairsalon
