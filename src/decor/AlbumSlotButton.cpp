/*
 * Forwards a click to the album for one slot, PlacePhoto first and then ViewPhoto.
 */
#include "src/decor/AlbumSlotButton.h"

#include "src/decor/PhotoAlbumController.h"

namespace hairsalon {

void AlbumSlotButton::ProcessClick() {
    PhotoAlbumController* album = pac.get();
    if (!album) return;
    album->PlacePhoto(slot);
    album->ViewPhoto(slot);
}

}  // namespace hairsalon
