/*
 * The physics callback only passes on the node's name, so the zone logic can also be driven by
 * name alone. The name's prefix picks the branch; the mixer hooks run before the arrow is touched,
 * and they run even when there is no arrow or it is not wanted.
 */
#include "src/presentation/CameraTriggerHandler.h"

#include "engine/core/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace hairsalon {
namespace {
// substr stops at the end of s, so a name shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

void Invoke(const std::vector<std::function<void()>>& event) {
    for (auto& f : event)
        if (f) f();
}
}  // namespace

void CameraTriggerHandler::OnTriggerEnter2D(engine::Collider2D& other) { OnTriggerEnterNamed(other.node().name); }

void CameraTriggerHandler::OnTriggerEnterNamed(std::string_view otherName) {
    if (StartsWith(otherName, "VolumeDown")) {
        Invoke(volumeDownSnapshotEvent);
        engine::Node* arrow = charFindArrow.get();
        if (arrow && arrowWanted) arrow->SetActive(true);
    } else if (StartsWith(otherName, "Default")) {
        Invoke(defaultSnapshotEvent);
        if (engine::Node* arrow = charFindArrow.get()) {
            // Shrunk and made clear before it is switched off, so that the next activation starts
            // from an unseen arrow.
            arrow->transform().SetLocalScale({0, 0, 0});
            const engine::Color clear(1, 1, 1, 0);
            if (auto* sprite = arrow->GetComponent<engine::SpriteRenderer>()) sprite->color = clear;
            if (auto* graphic = arrow->GetComponent<engine::Graphic>()) graphic->color = clear;
            arrow->SetActive(false);
        }
    }
}

}  // namespace hairsalon
