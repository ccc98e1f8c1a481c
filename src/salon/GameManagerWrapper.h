#pragma once
// GameManagerWrapper: the save points, for buttons.
#include "engine/core/Component.h"

namespace hairsalon {

class GameManagerWrapper : public engine::Component {
public:
    void SaveAllData();
    void SaveGalleryData();
};

}  // namespace hairsalon
