// Sliders: value by code and by the pointer, fill and handle anchors.
#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace ui_test {
namespace {

class SliderTest : public UiFixture {};

TEST_F(SliderTest, PointerSetsTheValueAlongTheTrack) {
    Canvas* c = MakeCanvas("Canvas");
    // A 800 x 80 slider: 400 px on screen, x 280..680.
    Image* bg = MakeImage("Slider", &c->node(), {0, 0}, {800, 80});
    auto* s = bg->node().AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    RectTransform* fill = MakeRect("Fill", &bg->node(), {0, 0}, {0, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    s->fillRect = fill;
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    Press({380, 270});  // a quarter along
    EXPECT_NEAR(s->value(), 2.5f, 1e-3f);
    EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4f);
    MoveTo({580, 270});  // past the drag threshold: three quarters
    EXPECT_NEAR(s->value(), 7.5f, 1e-3f);
    MoveTo({900, 270});  // beyond the end: clamped
    Release({900, 270});
    EXPECT_NEAR(s->value(), 10.0f, 1e-3f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    // By code; whole numbers round.
    s->wholeNumbers = true;
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3.0f);
    s->SetValueWithoutNotify(6.0f);
    EXPECT_EQ(heard.back(), 3.0f);
    EXPECT_NEAR(s->normalizedValue(), 0.6f, 1e-5f);
    // Not interactable: the pointer does nothing.
    s->interactable = false;
    Tap({300, 270});
    EXPECT_EQ(s->value(), 6.0f);
}

}  // namespace
}  // namespace ui_test
