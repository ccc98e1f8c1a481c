#include "content/templates/AccessoryTemplates.h"

#include <string>

#include "content/art/AccessoryArt.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "src/decor/AccessoryProperties.h"

namespace content {
namespace {
// Placed accessories draw over the front hair (up to 99) and the foam on it (100).
constexpr int kAccessoryOrder = 110;
// Items are painted at their size on the character; pinching may double them.
constexpr float kMaxScale = 2.0f;
}  // namespace

void RegisterAccessoryTemplates() {
    const auto looks = AccessoryLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        engine::Resources::RegisterTemplate(std::string("Accessories/") + looks[i].name, [i](engine::Node& root) {
            const AccessoryLook& look = AccessoryLooks()[i];
            auto* sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite->sprite = AccessorySprite(i);
            sprite->SetSortingLayerName("Default");
            sprite->sortingOrder = kAccessoryOrder;
            auto* props = root.AddComponent<hairsalon::AccessoryProperties>();
            props->type = look.type;
            props->index = look.index;
            props->maxScale = kMaxScale;
        });
    }
}

}  // namespace content
