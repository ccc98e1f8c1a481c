#pragma once
// Slider: a value between minValue and maxValue, set by code or by the pointer: a press on
// the slider, and dragging after it, put the value where the pointer is along the handle's
// track (the handle's parent rect, else the slider's own rect). The fill rect stretches from
// the start to the value and the handle rect sits at the value (their anchors are set).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Called with the new value whenever it changes (not by SetValueWithoutNotify).
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] (rounded with wholeNumbers).
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // interactable, enabled on an active node, and no CanvasGroup above forbids it.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEnable() override;
    void Update() override;

    // Puts the fill and handle anchors at the value (done on every change and every frame).
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void FromPointer(Vec2 screen);
    float value_ = 0.0f;
};

}  // namespace engine
