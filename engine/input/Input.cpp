/*
 * Buffers pointer, touch, text and key events in a queue and turns them into state that holds for
 * one frame. The Queue functions append to the queue; BeginFrame drops what belonged to the last
 * frame, applies the queue in arrival order and empties it. The getters therefore give the same
 * answers from one BeginFrame to the next. All state is static, so callers share one input state.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace engine {

bool Input::GetMouseButtonDown(int button) { return button == 0 && down_; }
bool Input::GetMouseButton(int button) { return button == 0 && held_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && up_; }
Vec2 Input::mousePosition() { return pointer_; }
int Input::touchCount() { return static_cast<int>(touches_.size()); }

const Touch& Input::GetTouch(int index) {
    // Static, so the reference stays valid after the return. It looks like finger 0 in phase
    // Began, so check the index against touchCount() first.
    static const Touch none{};
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return multiTouch_; }
void Input::SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
const std::string& Input::inputString() { return text_; }

bool Input::GetKeyDown(std::string_view keyName) {
    return std::find(keys_.begin(), keys_.end(), keyName) != keys_.end();
}

Vec2 Input::screenSize() { return screen_; }
void Input::SetScreenSize(float width, float height) { screen_ = {width, height}; }

void Input::QueuePointerDown(Vec2 p) { queue_.push_back({Event::Down, p}); }
void Input::QueuePointerMove(Vec2 p) { queue_.push_back({Event::Move, p}); }
void Input::QueuePointerUp(Vec2 p) { queue_.push_back({Event::Up, p}); }
void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 p) {
    queue_.push_back({Event::TouchEvent, p, fingerId, phase});
}
void Input::QueueText(std::string text) { queue_.push_back({Event::Text, {}, 0, TouchPhase::Began, std::move(text)}); }
void Input::QueueKey(std::string keyName) { queue_.push_back({Event::Key, {}, 0, TouchPhase::Began, std::move(keyName)}); }

void Input::BeginFrame() {
    // held_ is not cleared here, because a press lasts across frames until an Up event.
    down_ = up_ = false;
    text_.clear();
    keys_.clear();
    // Touches that ended last frame are gone; the rest start as stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& e : queue_) {
        switch (e.kind) {
            case Event::Down:
                pointer_ = e.pos;
                down_ = held_ = true;
                break;
            case Event::Move: pointer_ = e.pos; break;
            case Event::Up:
                pointer_ = e.pos;
                // A release without a press is not reported. Down and Up queued for one frame
                // leave down_ and up_ true and held_ false.
                if (held_) up_ = true;
                held_ = false;
                break;
            case Event::Text: text_ += e.text; break;
            case Event::Key: keys_.push_back(e.text); break;
            case Event::TouchEvent: {
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const Touch& t) { return t.fingerId == e.finger; });
                if (e.phase == TouchPhase::Began) {
                    if (it == touches_.end()) {
                        // This break leaves the switch: with multi-touch off, a second finger gets
                        // no entry, and its later events find none and are ignored.
                        if (!multiTouch_ && !touches_.empty()) break;
                        touches_.push_back({e.finger, e.pos, {}, TouchPhase::Began});
                    }
                } else if (it != touches_.end()) {
                    // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 3 + 5
                    // = 8.
                    it->deltaPosition += e.pos - it->position;
                    it->position = e.pos;
                    // A move in the frame a touch began keeps Began, so readers still see the
                    // start. Ended or Canceled does replace it.
                    if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved) it->phase = e.phase;
                }
                break;
            }
        }
    }
    queue_.clear();
}

// Pending events go too, but the screen size and the multi-touch setting survive.
void Input::Reset() {
    queue_.clear();
    touches_.clear();
    keys_.clear();
    text_.clear();
    pointer_ = {};
    down_ = held_ = up_ = false;
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Input", [] { Input::Reset(); });
}  // namespace

}  // namespace engine
