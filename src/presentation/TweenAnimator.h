#pragma once
// TweenAnimator: plays numbered tweens of an object's list. Callers ask for
// entry k (commonly 1 shows or opens, 0 hides or closes) and read back which
// was performed last. The only game code that drives the Tweener.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "src/presentation/TweenData.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace hairsalon {

class TweenAnimator : public engine::Component {
public:
    using EventList = std::vector<std::function<void()>>;

    std::vector<TweenData> data;
    // Index-parallel to `data`; either may be shorter than it.
    std::vector<EventList> customBeginEvents;
    std::vector<EventList> customCompleteEvents;

    // Alpha difference below which no alpha tween starts.
    static constexpr float TOLERANCE = 0.001f;

    // Starts entry `index`. Refused (nothing changes) while the object tweens,
    // unless the entry has doNotWaitForComplete, and while the object is inactive.
    void PerformTween(int index);
    // Ends every tween of this object and drops the pending begin and completion events.
    void CancelTween();
    // Whether the object has a tween, counting one still in its delay.
    bool IsObjectTweening() const;
    // Index of the last performed entry; 0 at creation.
    int32_t GetCurrentTweenState() const { return currentTween_; }
    // Editing aid: records the object's present state into entry `index` and returns it.
    TweenData CollectCurrentData(int index);
    // Editing aid: sets the object at once to the flagged targets of entry `index`.
    void ApplyCurrentData(int index);

    void OnEnable() override;

private:
    enum class EventKind { Begin, Complete };

    void LookUpParts();
    void StartAlphaTweens(const TweenData& d);
    void StartColorTween(const TweenData& d);
    void Finish(const engine::TweenHandle& tween, const TweenData& d);
    engine::Sequence InvokeAfter(double seconds, EventKind kind, int index);

    bool performEvents_ = false;
    int32_t currentTween_ = 0;
    engine::SequenceHandle pendingBegin_;
    engine::SequenceHandle pendingComplete_;
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace hairsalon
