#pragma once
// Input: what the finger did this frame. Positions are screen pixels with the
// origin at the bottom left and y up. Sources (SDL events, the automation
// script) queue events; the frame loop applies them at the start of a frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, y up
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- this frame (the primary pointer is button 0) ---
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();
    static const Touch& GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // Text typed this frame and keys pressed this frame (SDL key names, e.g. "Return").
    static const std::string& inputString();
    static bool GetKeyDown(std::string_view keyName);

    static Vec2 screenSize();
    static void SetScreenSize(float width, float height);

    // --- sources ---
    static void QueuePointerDown(Vec2 screenPos);
    static void QueuePointerMove(Vec2 screenPos);
    static void QueuePointerUp(Vec2 screenPos);
    static void QueueTouch(int fingerId, TouchPhase phase, Vec2 screenPos);
    static void QueueText(std::string text);
    static void QueueKey(std::string keyName);

    // Frame loop: applies the queued events.
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up, TouchEvent, Text, Key } kind;
        Vec2 pos;
        int finger = 0;
        TouchPhase phase = TouchPhase::Began;
        std::string text{};
    };
    static inline std::vector<Event> queue_;
    static inline std::vector<Touch> touches_;
    static inline std::vector<std::string> keys_;
    static inline std::string text_;
    static inline Vec2 pointer_{};
    static inline Vec2 screen_{1280, 720};
    static inline bool down_ = false, held_ = false, up_ = false;
    static inline bool multiTouch_ = true;
};

}  // namespace engine
