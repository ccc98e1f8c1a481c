/*
 * Gives a scene its main camera and shows a texture as a sprite on a node; the two functions share
 * no state, and each returns the new component so the caller can adjust it.
 */
#include "content/art/SceneArt.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

engine::Camera* AddMainCamera(engine::Scene& scene, engine::Color32 background, float orthographicSize) {
    engine::Node* node = scene.CreateNode("Main Camera");
    node->tag = "MainCamera";
    node->transform().SetLocalPosition({0, 0, -10});
    auto* cam = node->AddComponent<engine::Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = engine::Color::From32(background);
    return cam;
}

engine::SpriteRenderer* AddSprite(engine::Node& node, std::shared_ptr<engine::Texture> texture,
                                  std::string_view sortingLayer, int sortingOrder, engine::Vec2 pivot) {
    auto* r = node.AddComponent<engine::SpriteRenderer>();
    // A texture 200 pixels wide comes out 2 world units wide. `texture` is moved from here, so
    // don't use it below.
    r->sprite = engine::Sprite::Create(std::move(texture), {}, pivot, kPixelsPerUnit);
    r->SetSortingLayerName(sortingLayer);
    r->sortingOrder = sortingOrder;
    return r;
}

}  // namespace content
