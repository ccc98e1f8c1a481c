#pragma once
// HairstylePreparationController: the authoring salon's character chooser. The
// choice reloads the authoring salon with that character, where example
// hairstyles are captured.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hairsalon {

class HairstylePreparationController : public engine::Component {
public:
    static constexpr const char* AUTHORING_SALON = "Scenes/HairstylePraparation/HairstylingScene";
    // The drop-down's entries and the chosen one.
    std::vector<std::string> options;
    int selected = 0;

    static const std::vector<std::string>& CharacterList();
    void Awake() override;
    void ReloadScene();
};

}  // namespace hairsalon
