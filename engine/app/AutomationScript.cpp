/*
 * Turns a text script into checked steps and plays them against the engine frame by frame. Parsing
 * refuses the whole script at its first bad line, so playback can read arguments without checking
 * them again. On each frame the player runs steps from its cursor until one uses input or time;
 * that step queues events for the input system and may ask to be called again next frame, keeping
 * its progress in a phase and an elapsed time that are cleared when it completes. A failed step
 * records an error and ends the script. Screenshots and clicks go through hooks that must be set
 * before those steps run.
 */
#include "engine/app/AutomationScript.h"

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {
struct Shape {
    const char* verb;
    int minArgs, maxArgs;  // -1: the rest of the line is one argument
};
// A verb listed here also needs a branch in RunStep, and a place in IsInputStep if it uses input
// or time. Verbs with a fixed argument count have their arguments read as numbers, except "key".
constexpr Shape kShapes[] = {
    {"wait", 1, 1},       {"press", 2, 2}, {"move", 2, 3},         {"release", 0, 0},
    {"tap", 2, 2},        {"drag", 5, 5},  {"click", -1, -1},      {"text", -1, -1},
    {"key", 1, 1},        {"screenshot", -1, -1}, {"dump", -1, -1}, {"expect-scene", -1, -1},
    {"quit", 0, 0},       {"press2", 2, 2}, {"move2", 2, 3},        {"release2", 0, 0},
};
const Shape* FindShape(const std::string& verb) {
    for (const Shape& s : kShapes)
        if (verb == s.verb) return &s;
    return nullptr;
}
// Durations and screen points a script may name: beyond these a step could not end
// within any run, or points far off every screen.
constexpr double kMaxSeconds = 24 * 3600;
constexpr double kMaxCoordinate = 1e6;
// A whole word read as a finite decimal that a float holds without turning to 0 or infinity.
std::optional<float> ReadNumber(const std::string& s) {
    // strtod converts nothing from an empty string and leaves `end` at its start, which is also
    // its end, so the whole-word test below would accept it as 0.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success; a stale ERANGE would
    // refuse a good number.
    errno = 0;
    const double d = std::strtod(s.c_str(), &end);
    // "12px" fails because `end` stops at the p; "inf" and "nan" are read by strtod and fail the
    // finite test.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(d)) return std::nullopt;
    // 1e39 fits a double but not a float.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    // Refuses values below the smallest normal float, such as 1e-40, while a written 0 still
    // passes.
    if (d != 0 && std::fabs(d) < std::numeric_limits<float>::min()) return std::nullopt;
    return static_cast<float>(d);
}
// The argument at `i` is a duration (seconds) or a coordinate, by the verb's shape.
bool IsDuration(const std::string& verb, size_t i) {
    return verb == "wait" || ((verb == "move" || verb == "move2") && i == 2) || (verb == "drag" && i == 4);
}
// Durations run from 0 to 86400 seconds. Coordinates may be negative, so "move -5 10" is accepted
// and "wait -1" is not.
bool InRange(const std::string& verb, size_t i, float v) {
    if (IsDuration(verb, i)) return v >= 0 && v <= kMaxSeconds;
    return std::fabs(v) <= kMaxCoordinate;
}
// The step's numbers, or false when one is not a usable number for its place.
bool ReadNumbers(ScriptStep& step) {
    // The argument of "key" is a name, so `numbers` stays empty and RunStep reads `args` instead.
    // For the other steps that come here, numbers[i] is the value of args[i].
    if (step.verb == "key") return true;
    for (size_t i = 0; i < step.args.size(); ++i) {
        auto v = ReadNumber(step.args[i]);
        if (!v || !InRange(step.verb, i, *v)) return false;
        step.numbers.push_back(*v);
    }
    return true;
}
// The index is not checked: Parse guarantees the required arguments, but an optional one must be
// tested through args.size() first.
float Num(const ScriptStep& s, size_t i) { return s.numbers[i]; }
// Dropping '\r' lets scripts with Windows line ends parse like the others.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

std::optional<AutomationScript> AutomationScript::Parse(const std::string& text, std::string& error) {
    AutomationScript script;
    if (text.size() > kMaxBytes) {
        error = "the script is " + std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxBytes);
        return std::nullopt;
    }
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines count too, so the number in an error matches the line in an editor.
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Checked whole, before anything is split out of it.
        if (raw.size() > kMaxLineBytes) {
            error = "line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxLineBytes) + " bytes";
            return std::nullopt;
        }
        if (raw.find('\0') != std::string::npos) {
            error = "line " + std::to_string(lineNo) + ": holds a NUL byte";
            return std::nullopt;
        }
        std::string line = raw;
        // The cut is made at the first '#' wherever it stands, so a text, name or path cannot
        // contain one: "text a #1" types just "a".
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        line = Trim(line);
        if (line.empty()) continue;
        ScriptStep step;
        step.line = lineNo;
        size_t sp = line.find_first_of(" \t");
        step.verb = line.substr(0, sp);
        // A verb alone leaves `sp` at npos, and substr would throw for that start position.
        std::string rest = sp == std::string::npos ? "" : Trim(line.substr(sp));
        const Shape* shape = FindShape(step.verb);
        if (!shape) {
            error = "line " + std::to_string(lineNo) + ": unknown step \"" + step.verb + "\"";
            return std::nullopt;
        }
        if (shape->minArgs < 0) {
            if (rest.empty()) {
                error = "line " + std::to_string(lineNo) + ": \"" + step.verb + "\" needs an argument";
                return std::nullopt;
            }
            // Inner spaces survive and quotes are not special: "click Start Button" looks for the
            // name "Start Button".
            step.args.push_back(rest);
        } else {
            std::istringstream words(rest);
            for (std::string w; words >> w;) step.args.push_back(w);
            int n = static_cast<int>(step.args.size());
            // The count is tested before the numbers are read. "move 10 20 0.5" passes with three
            // numbers; "release" passes with none.
            if (n < shape->minArgs || n > shape->maxArgs || !ReadNumbers(step)) {
                error = "line " + std::to_string(lineNo) + ": bad arguments for \"" + step.verb + "\"";
                return std::nullopt;
            }
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<AutomationScript> AutomationScript::Load(const std::string& path, std::string& error) {
    std::string text;
    // Tested before reading, so that an oversized file is not pulled into memory. The signed cast
    // matters: against an unsigned limit, a negative size would compare as huge.
    if (const long long size = FileSystem::FileSize(path); size > static_cast<long long>(kMaxBytes)) {
        error = path + ": " + std::to_string(size) + " bytes, more than a script's " + std::to_string(kMaxBytes);
        return std::nullopt;
    }
    try {
        text = FileSystem::ReadText(path);  // regular files only: a folder or a pipe is refused
    } catch (const FileError&) {
        error = "cannot read script " + path + (FileSystem::IsDirectory(path) ? " (a folder)" : "");
        return std::nullopt;
    }
    auto s = Parse(text, error);
    if (!s) error = path + ": " + error;
    return s;
}

// Flips y between a top-left and a bottom-left origin: on a screen 720 high, 100 becomes 620.
// Stored finger points stay top-left and are flipped when queued, using that frame's screen size.
Vec2 AutomationScript::ToInput(Vec2 p, Vec2 screen) { return {p.x, screen.y - p.y}; }

// The first finger is the pointer and touch 0, as on a phone; the second is touch 1 alone.
void AutomationScript::Finger(int finger, TouchPhase phase, Vec2 topLeftPoint, Vec2 screen) {
    const Vec2 p = ToInput(topLeftPoint, screen);
    if (finger == 0) {
        if (phase == TouchPhase::Began) Input::QueuePointerDown(p);
        else if (phase == TouchPhase::Moved) Input::QueuePointerMove(p);
        else Input::QueuePointerUp(p);
    }
    Input::QueueTouch(finger, phase, p);
}

// Setting `finished_` makes Tick return before it advances, so whatever RunStep returns after a
// failure has no effect.
void AutomationScript::Fail(const ScriptStep& s, const std::string& why) {
    error_ = "script line " + std::to_string(s.line) + " (" + s.verb + "): " + why;
    Log::Error(error_);
    finished_ = true;
}

// Tick ends the frame after one of these, which keeps a press and the release after it in separate
// frames. The remaining verbs run back to back.
bool AutomationScript::IsInputStep(const ScriptStep& s) {
    const std::string& v = s.verb;
    return v == "press" || v == "move" || v == "release" || v == "tap" || v == "drag" || v == "click" ||
           v == "text" || v == "key" || v == "wait" || v == "press2" || v == "move2" || v == "release2";
}

// With "dump" then "screenshot" at the cursor this is true; with "wait" then "screenshot" it turns
// true only once the wait is done.
bool AutomationScript::screenshotNext() const {
    // A Tick runs the steps up to and including the first input step; an input step
    // here means the next Tick reaches no screenshot before the frame after it.
    for (size_t i = next_; !finished_ && i < steps_.size() && !IsInputStep(steps_[i]); ++i)
        if (steps_[i].verb == "screenshot") return true;
    return false;
}

void AutomationScript::Tick(float dt, Vec2 screen) {
    while (!finished_ && next_ < steps_.size()) {
        const ScriptStep& s = steps_[next_];
        const bool inputStep = IsInputStep(s);
        bool done = RunStep(s, dt, screen);
        if (finished_) return;
        if (done) {
            // Multi-frame steps recognise their first frame by phase 0, so the progress must be
            // cleared before the next step begins.
            ++next_;
            elapsed_ = 0;
            phase_ = 0;
        }
        // A step that touches input or time ends this frame's work.
        if (inputStep) return;
    }
    // When the last step is an input step, the loop returns above and the script finishes on the
    // following Tick, which leaves that input its own frame.
    if (next_ >= steps_.size()) finished_ = true;
}

// Returning false keeps the cursor on this step, and the next frame calls it again with `phase_`
// and `elapsed_` as it left them.
bool AutomationScript::RunStep(const ScriptStep& s, float dt, Vec2 screen) {
    const std::string& v = s.verb;
    if (v == "wait") {
        // The frame that reaches the step counts as the first waited frame.
        if (phase_ == 0) {
            phase_ = 1;
            elapsed_ = 0;
        }
        elapsed_ += dt;
        // At 1/60 s per frame, "wait 0.05" ends on its third frame. The small margin stops a
        // rounded sum that falls just short from costing one more frame; "wait 0" still takes one.
        return elapsed_ + 1e-6 >= Num(s, 0);
    }
    if (v == "press" || v == "press2") {
        const int f = v == "press" ? 0 : 1;
        // Remembered because a release names no point and lifts here, and because a later move
        // glides from here.
        finger_[f] = {Num(s, 0), Num(s, 1)};
        Finger(f, TouchPhase::Began, finger_[f], screen);
        return true;
    }
    if (v == "release" || v == "release2") {
        const int f = v == "release" ? 0 : 1;
        Finger(f, TouchPhase::Ended, finger_[f], screen);
        return true;
    }
    if (v == "tap" || v == "click") {
        // Press on the first frame, release on the second. A click looks its target up only for
        // the press, so the release uses the same point even if the target has moved.
        if (phase_ == 0) {
            if (v == "click") {
                // An unset hook fails the step just as an unknown name does.
                auto at = locate ? locate(s.args[0]) : std::nullopt;
                if (!at) {
                    Fail(s, "no active node or UI element named \"" + s.args[0] + "\"");
                    return false;
                }
                finger_[0] = *at;
            } else {
                finger_[0] = {Num(s, 0), Num(s, 1)};
            }
            Finger(0, TouchPhase::Began, finger_[0], screen);
            phase_ = 1;
            return false;
        }
        Finger(0, TouchPhase::Ended, finger_[0], screen);
        return true;
    }
    if (v == "move" || v == "move2" || v == "drag") {
        const bool drag = v == "drag";
        const int f = v == "move2" ? 1 : 0;
        Vec2 to = drag ? Vec2{Num(s, 2), Num(s, 3)} : Vec2{Num(s, 0), Num(s, 1)};
        float seconds = drag ? Num(s, 4) : (s.args.size() > 2 ? Num(s, 2) : 0.0f);
        if (phase_ == 0) {
            // A drag starts at its own first point, a move wherever its finger was last put.
            glideFrom_ = drag ? Vec2{Num(s, 0), Num(s, 1)} : finger_[f];
            if (drag) {
                finger_[f] = glideFrom_;
                Finger(f, TouchPhase::Began, finger_[f], screen);
            }
            phase_ = 1;
            elapsed_ = 0;
            // The press has this frame to itself; a plain move falls through and makes its first
            // movement at once.
            if (drag) return false;
        }
        if (phase_ == 1) {
            elapsed_ += dt;
            // Zero seconds jumps straight to the end and avoids dividing by zero. The cap at 1
            // stops the unclamped lerp from overshooting. At 1/60 s, a 0.05 s drag moves at 1/3,
            // 2/3 and 1, five frames in all with press and release.
            float t = seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / seconds));
            finger_[f] = Vec2::LerpUnclamped(glideFrom_, to, t);
            Finger(f, TouchPhase::Moved, finger_[f], screen);
            if (t < 1.0f) return false;
            if (!drag) return true;
            // The release waits for the next frame, so the last movement is queued on its own.
            phase_ = 2;
            return false;
        }
        Finger(f, TouchPhase::Ended, finger_[f], screen);
        return true;
    }
    if (v == "text") {
        Input::QueueText(s.args[0]);
        return true;
    }
    if (v == "key") {
        Input::QueueKey(s.args[0]);
        return true;
    }
    if (v == "screenshot") {
        if (!screenshot || !screenshot(s.args[0])) Fail(s, "could not write " + s.args[0]);
        return true;
    }
    if (v == "dump") {
        if (!DumpSceneTree(s.args[0])) Fail(s, "could not write " + s.args[0]);
        return true;
    }
    if (v == "expect-scene") {
        const std::string& active = SceneManager::ActiveScene().name();
        if (active != s.args[0]) Fail(s, "the active scene is \"" + active + "\", not \"" + s.args[0] + "\"");
        return true;
    }
    if (v == "quit") {
        // No error is set, so the script ends as a success and later steps are not run.
        finished_ = true;
        return true;
    }
    // Reached only by a verb that kShapes accepts but no branch above handles.
    Fail(s, "unknown step");
    return false;
}

namespace {
std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "engine::Camera" is written as "Camera".
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}
// Recurses through the children in index order. The ordered JSON type keeps keys as inserted,
// where the default one would sort them.
nlohmann::ordered_json DumpNode(const Node& n) {
    nlohmann::ordered_json j;
    j["name"] = n.name;
    j["active"] = n.activeSelf();
    Vec3 p = n.transform().position();
    Vec3 r = n.transform().eulerAngles();
    Vec3 s = n.transform().lossyScale();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {r.x, r.y, r.z};
    j["scale"] = {s.x, s.y, s.z};
    auto comps = nlohmann::ordered_json::array();
    for (auto& c : n.components()) comps.push_back(TypeName(*c));
    j["components"] = comps;
    auto kids = nlohmann::ordered_json::array();
    for (int i = 0; i < n.childCount(); ++i) kids.push_back(DumpNode(*n.GetChild(i)));
    j["children"] = kids;
    return j;
}
}  // namespace

bool DumpSceneTree(const std::string& path) {
    nlohmann::ordered_json out;
    auto scenes = nlohmann::ordered_json::array();
    for (Scene* s : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()}) {
        nlohmann::ordered_json js;
        js["scene"] = s->name();
        auto roots = nlohmann::ordered_json::array();
        for (int i = 0; i < s->rootCount(); ++i) roots.push_back(DumpNode(*s->GetRoot(i)));
        js["roots"] = roots;
        scenes.push_back(js);
    }
    out["activeScene"] = SceneManager::ActiveScene().name();
    out["scenes"] = scenes;
    // Opening replaces an existing file but creates no folders, so a path in a missing folder
    // returns false.
    std::ofstream f(path);
    if (!f) return false;
    f << out.dump(1) << '\n';
    return static_cast<bool>(f);
}

}  // namespace engine
