// Which collider the pointer is over when several overlap: the one drawn in front.
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace physics_test {
namespace {

class ColliderPointerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Node* cam = Node::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
        Input::SetScreenSize(1000, 1000);
    }
    // A square collider at (x, 0) drawn on `layer` with `order`.
    static Node* Square(const std::string& name, float x, const std::string& layer, int order) {
        Node* n = Node::Create(name);
        n->transform().SetLocalPosition({x, 0, 0});
        n->AddComponent<BoxCollider2D>(Vec2{1, 1});
        auto* r = n->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return n;
    }
};

TEST_F(ColliderPointerTest, TheColliderDrawnInFrontIsHovered) {
    struct Case {
        const char* front;
        const char* frontLayer;
        int frontOrder;
        const char* back;
        const char* backLayer;
        int backOrder;
    };
    // Layers go by drawing rank ("Background" is drawn before "Default" though its id is higher),
    // then by order within a layer.
    const std::vector<Case> cases = {
        {"floor", "Default", 0, "wall", "Background", 5},
        {"cap", "Foreground", -40000, "hair", "Hair", 40000},
        {"lid", "Default", 3, "box", "Default", 2},
    };
    // Each pair overlaps at its own x; the screen shows 10 units over 1000 pixels.
    float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        Node* front = Square(c.front, x, c.frontLayer, c.frontOrder);
        Square(c.back, x, c.backLayer, c.backOrder);
        Input::QueuePointerMove({500 + x * 100, 500});
        testing_support::StepFrame();
        EXPECT_EQ(ColliderPointer::hovered(), front);
        x += 3;
    }
}

}  // namespace
}  // namespace physics_test
