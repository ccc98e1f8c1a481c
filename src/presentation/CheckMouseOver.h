#pragma once
// CheckMouseOver: `mouseOver` is true while the pointer is over this node's collider.
#include "engine/core/Component.h"
#include "engine/physics/ColliderPointerHandler.h"

namespace hairsalon {

class CheckMouseOver : public engine::Component, public engine::ColliderPointerHandler {
public:
    bool mouseOver = false;

    void OnMouseEnter() override { mouseOver = true; }
    void OnMouseExit() override { mouseOver = false; }
};

}  // namespace hairsalon
