#pragma once
// TestingScenePreparationController: lets an authoring scene run on its own by
// starting the key-value store.
#include "engine/core/Component.h"

namespace hairsalon {

class TestingScenePreparationController : public engine::Component {
public:
    void Awake() override;
};

}  // namespace hairsalon
