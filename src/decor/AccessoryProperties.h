#pragma once
// AccessoryProperties: what a dress-up item is, on its bar icon and on its template:
// its kind (0, 1 head, 2 face, 3 nose accessory, 4 hand-held item, 5 costume), its
// number within the kind, its size when picked and the largest a pinch makes it, and
// the lock overlay of an item an ad must unlock first (picked only while it is off).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace hairsalon {

class AccessoryProperties : public engine::Component {
public:
    enum Type { head0 = 0, head1 = 1, face = 2, nose = 3, holdable = 4, costume = 5 };
    // Pinching stops here unless an item says otherwise.
    static constexpr float kDefaultMaxScale = 1.7f;

    float instantiateScale = 1;
    float maxScale = kDefaultMaxScale;
    int type = head0;
    int index = 0;
    engine::Ref<engine::Node> adlock;

    // Head, face and nose accessories take one of the four slots; hand-held items and costumes none.
    static bool TakesASlot(int type) { return type >= head0 && type <= nose; }
    // No lock, or its overlay is off.
    bool Unlocked() const;
};

}  // namespace hairsalon
