#pragma once
// SceneArt: the pieces every scene's world starts from: the main camera and
// sprites made from generated textures (100 texture pixels to a world unit).
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera;
class Node;
class Scene;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace content {

inline constexpr float kPixelsPerUnit = 100.0f;

// "Main Camera", tagged "MainCamera", ten units in front of the world.
engine::Camera* AddMainCamera(engine::Scene& scene, engine::Color32 background, float orthographicSize = 5.0f);

engine::SpriteRenderer* AddSprite(engine::Node& node, std::shared_ptr<engine::Texture> texture,
                                  std::string_view sortingLayer, int sortingOrder,
                                  engine::Vec2 pivot = {0.5f, 0.5f});

}  // namespace content
