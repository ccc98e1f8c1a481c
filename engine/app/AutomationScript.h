#pragma once
// AutomationScript: plays a text script of steps, one per line, so a whole
// visit can run headless and be looked at. '#' starts a comment. Screen points
// are window pixels with the origin at the top left.
//
//   wait S | press X Y | move X Y [S] | release | tap X Y | drag X1 Y1 X2 Y2 S
//   press2 X Y | move2 X Y [S] | release2
//   click NAME | text STRING | key NAME | screenshot FILE | dump FILE
//   expect-scene NAME | quit
//
// The first finger (press ... drag, tap, click) is the pointer and touch 0, as a phone's
// first finger is; the second finger (press2, move2, release2) is touch 1, for pinching
// and turning with the first held down.
//
// Input steps take one frame (a glide one frame per step of it); the others
// run back to back at the start of a frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptStep {
    std::string verb;
    std::vector<std::string> args;
    // The arguments of a numeric step, read and checked when the script is parsed.
    std::vector<float> numbers;
    int line = 0;
};

class AutomationScript {
public:
    // A script longer than this is not read (a day's soak takes well under a megabyte).
    static constexpr size_t kMaxBytes = 16u << 20;
    // A longer line is refused before its words are split (a name or a path fits easily).
    static constexpr size_t kMaxLineBytes = 4096;

    // Null with `error` set when a line does not parse.
    static std::optional<AutomationScript> Parse(const std::string& text, std::string& error);
    static std::optional<AutomationScript> Load(const std::string& path, std::string& error);

    // Called at the start of every frame, before input is applied.
    void Tick(float deltaTime, Vec2 screenSize);

    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<ScriptStep>& steps() const { return steps_; }
    // True when the next Tick will take a screenshot of the frame drawn before it.
    bool screenshotNext() const;

    // Hooks the executable supplies.
    std::function<bool(const std::string& path)> screenshot;
    // Screen point (top-left origin) of the centre of the active node or UI element named so.
    std::function<std::optional<Vec2>(const std::string& name)> locate;

private:
    static bool IsInputStep(const ScriptStep& s);  // touches input or time: ends a frame's steps
    bool RunStep(const ScriptStep& s, float dt, Vec2 screen);  // true when the step is done
    void Fail(const ScriptStep& s, const std::string& why);
    static Vec2 ToInput(Vec2 topLeftPoint, Vec2 screen);
    // Queues finger 0 (pointer and touch 0) or finger 1 (touch 1) at a top-left point.
    static void Finger(int finger, TouchPhase phase, Vec2 topLeftPoint, Vec2 screen);

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    bool finished_ = false;
    std::string error_;
    // Progress of the current multi-frame step.
    double elapsed_ = 0;
    int phase_ = 0;
    // Where each finger is (top-left points).
    Vec2 finger_[2]{};
    Vec2 glideFrom_{};
};

// Writes the active scenes' node trees as JSON (names, active flags, world
// positions, rotations, scales, component type names). False when it cannot write.
bool DumpSceneTree(const std::string& path);

}  // namespace engine
