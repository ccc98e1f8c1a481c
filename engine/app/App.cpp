/*
 * Owns the main loop. Init brings up SDL (unless headless), the renderer, input size and audio;
 * Run then calls Tick until a quit, the frame limit or the end of the script. Each Tick works out
 * the frame's delta and sends it through the fixed list from Stages. Stages are plain functions
 * that reach the app through the `instance` pointer, so input pumping and rendering are skipped
 * when there is none. Hooks live in a static store apart from the App, so they stay until removed.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <algorithm>

#include "engine/anim/Tweener.h"
#include "engine/app/AutomationScript.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Http.h"
#include "engine/render/PngJob.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// The App constructed last; it is not owned here.
App* instance = nullptr;
// Longest step a windowed frame reports: after a stall of 2 seconds the game advances by a third
// of a second.
constexpr float kMaxWindowDelta = 1.0f / 3.0f;

struct Hook {
    int id;
    std::string name;  // service hooks only
    std::function<void()> run;
};
// Both lists draw ids from one counter that starts at 1, which leaves 0 free to mean no hook.
struct Hooks {
    std::vector<Hook> frameStart, services;
    int nextId = 1;
};
// Built on first use, so hooks can be added during static initialization, whatever order the
// source files start in.
Hooks& hooks() {
    static Hooks h;
    return h;
}

const bool kClockReset = ResetRegistry::Register("Time", [] { Time::Reset(); });
// The mouse's touch: far above the numbers fingers get, so the two never meet.
constexpr int kMouseFinger = 1000;
}  // namespace

// Turns SDL's device and finger pair into a small number that holds while the finger is down. With
// 0 and 1 in use, lifting 0 frees it and the next new finger gets 0 again, while the other keeps
// 1. A lift from an unknown pair still gets a number, and its entry is dropped at once.
int App::FingerIds::Id(int64_t device, int64_t finger, bool lifted) {
    auto same = [&](const Entry& e) { return e.device == device && e.finger == finger; };
    auto it = std::find_if(entries.begin(), entries.end(), same);
    if (it == entries.end()) {
        // The smallest number no finger on the screen has, as a phone numbers them.
        int id = 0;
        while (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; })) ++id;
        it = entries.insert(entries.end(), Entry{device, finger, id});
    }
    // Copied before the erase, which invalidates the iterator.
    const int id = it->id;
    if (lifted) entries.erase(it);
    return id;
}

App::App(AppSettings settings) : settings_(std::move(settings)) { instance = this; }

App::~App() {
    // The renderer goes while SDL is still up, as SDL_Quit shuts down the video system it was
    // created under.
    renderer_.reset();
    Audio::Shutdown();
    if (sdlStarted_) SDL_Quit();
    // If a newer App has taken over the pointer, it is left alone.
    if (instance == this) instance = nullptr;
}

App* App::Instance() { return instance; }

void App::Quit() {
    // Only raises a flag: the current frame runs its remaining stages before Run looks at it.
    if (instance) instance->quit_ = true;
}

// Zero or less turns the frame limiter off.
void App::SetTargetFrameRate(int fps) { targetFps_ = fps; }
int App::targetFrameRate() { return targetFps_; }

int App::AddFrameStartHook(std::function<void()> hook) {
    Hooks& h = hooks();
    h.frameStart.push_back({h.nextId, {}, std::move(hook)});
    return h.nextId++;
}

void App::SetServiceHook(const std::string& name, std::function<void()> hook) {
    Hooks& h = hooks();
    for (Hook& s : h.services)
        if (s.name == name) {
            // Replaced in place, so the hook keeps its id and its turn, and setting the same name
            // twice does not run it twice.
            s.run = std::move(hook);
            return;
        }
    h.services.push_back({h.nextId++, name, std::move(hook)});
}

void App::RemoveHook(int id) {
    Hooks& h = hooks();
    std::erase_if(h.frameStart, [id](const Hook& k) { return k.id == id; });
    std::erase_if(h.services, [id](const Hook& k) { return k.id == id; });
}

bool App::Init(std::string& error) {
    if (!settings_.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        // From here the destructor owes an SDL_Quit, even if the renderer fails below.
        sdlStarted_ = true;
        // SDL then also sends mouse events for touches, which is how a finger moves the pointer in
        // PumpEvents.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    }
    RendererSettings rs;
    rs.headless = settings_.headless;
    rs.width = settings_.width;
    rs.height = settings_.height;
    rs.title = settings_.title;
    renderer_ = std::make_unique<Renderer>(rs);
    if (!renderer_->ok()) {
        error = "cannot create the renderer: " + renderer_->error();
        return false;
    }
    Input::SetScreenSize(static_cast<float>(renderer_->width()), static_cast<float>(renderer_->height()));
    // Headless runs are silent and deterministic: no device at all.
    Audio::Init(!settings_.headless);
    if (!settings_.headless) SDL_StartTextInput();
    // Taken last, so the time spent starting up is not counted in the first frame's delta.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

float App::NextDeltaTime() {
    if (settings_.headless) return settings_.headlessDeltaTime;
    uint64_t now = SDL_GetPerformanceCounter();
    if (targetFps_ > 0) {
        // Hold the target rate when vsync does not.
        double frame = 1.0 / targetFps_;
        double spent = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
        // At a target of 60 a frame is 16.67 ms; with 10 ms spent, the 6.67 left is cut to a 6 ms
        // delay. The clock is read again afterwards so the wait counts in this frame's delta.
        if (spent < frame) SDL_Delay(static_cast<uint32_t>((frame - spent) * 1000.0));
        now = SDL_GetPerformanceCounter();
    }
    float dt = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    // The lower bound keeps the delta above zero even when two readings are equal.
    return std::clamp(dt, 1e-4f, kMaxWindowDelta);
}

void App::PumpEvents() {
    if (settings_.headless) return;
    SDL_Event e;
    const float h = static_cast<float>(renderer_->height());
    int winW = 1, winH = 1;
    SDL_Window* window = SDL_GetMouseFocus();
    if (window) SDL_GetWindowSize(window, &winW, &winH);
    // Window points to output pixels (high-density screens differ).
    float sx = window ? static_cast<float>(renderer_->width()) / static_cast<float>(std::max(winW, 1)) : 1.0f;
    // An 800-point-high window with 1600 output pixels gives 2. Without a focused window the scale
    // stays 1.
    float sy = window ? static_cast<float>(renderer_->height()) / static_cast<float>(std::max(winH, 1)) : 1.0f;
    // SDL counts y from the top, Input from the bottom: at height 1600 and scale 2, y 100 becomes
    // 1400.
    auto toInput = [&](int x, int y) { return Vec2{x * sx, h - y * sy}; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            // A mouse is a finger too (touch kMouseFinger while its button is held); the mouse
            // events SDL makes from a touch screen's first finger move only the pointer, as
            // that finger already comes as a touch.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                Input::QueuePointerDown(toInput(e.button.x, e.button.y));
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    Input::QueueTouch(kMouseFinger, TouchPhase::Began, toInput(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                Input::QueuePointerUp(toInput(e.button.x, e.button.y));
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    Input::QueueTouch(kMouseFinger, TouchPhase::Ended, toInput(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointerMove(toInput(e.motion.x, e.motion.y));
                // Moving without the left button held is hovering: it moves the pointer but makes
                // no touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    Input::QueueTouch(kMouseFinger, TouchPhase::Moved, toInput(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // Touch positions are normalised to the window.
                Vec2 p{e.tfinger.x * static_cast<float>(renderer_->width()), h - e.tfinger.y * h};
                // A lift is reported with the finger's number, and Id frees that number in the
                // same call.
                Input::QueueTouch(fingers_.Id(e.tfinger.touchId, e.tfinger.fingerId, phase == TouchPhase::Ended), phase, p);
                break;
            }
            case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
            case SDL_KEYDOWN: Input::QueueKey(SDL_GetKeyName(e.key.keysym.sym)); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    renderer_->Resize(e.window.data1, e.window.data2);
                    // Read back from the renderer because the event carries window points, which
                    // can differ from output pixels.
                    Input::SetScreenSize(static_cast<float>(renderer_->width()),
                                         static_cast<float>(renderer_->height()));
                }
                break;
            default: break;
        }
    }
}

void App::Tick() { RunFrame(NextDeltaTime()); }

// The list is built once and its order matters. Tweens come after late updates, so for a value
// both set, the tween's write is the one rendered. The flush of destroyed objects comes last,
// after rendering and the end-of-frame waits.
const std::vector<App::Stage>& App::Stages() {
    static const std::vector<Stage> stages = {
        {"input", &App::InputStage},
        {"scene work", [] { SceneManager::ProcessPending(); }},
        {"start", [] { World::RunStarts(); }},
        {"physics", [] { Physics2D::Simulate(Time::deltaTime()); }},
        {"update", [] { World::RunUpdates(); }},
        {"sequences", [] { SequenceScheduler::ResumeFrameWaits(); }},
        {"late update", [] { World::RunLateUpdates(); }},
        {"tweens", [] { Tweener::Update(); }},
        {"services",
         [] {
             FileWriter::Poll();  // finished background writes report before the services tick
             // A headless frame lasts as long as the PNG work it started, so a run plays the same
             // every time however fast its frames go; a window keeps its frames going meanwhile.
             if (!instance || instance->settings_.headless) PngJob::WaitAll();
             // Hooks run in the order in which their names were first set.
             for (const Hook& h : hooks().services) h.run();
         }},
        {"network", [] { Http::Update(); }},
        {"audio", [] { Audio::Update(); }},
        {"render", &App::RenderStage},
        {"end of frame",
         [] {
             SequenceScheduler::ResumeEndOfFrame();
             World::FlushDestroyed();
         }},
    };
    return stages;
}

void App::RunFrame(float dt) {
    // Must precede the stages, since physics and tweens read the delta from Time.
    Time::BeginFrame(dt);
    for (const Stage& stage : Stages()) stage.run();
}

void App::InputStage() {
    // A hook may add hooks: walk by index.
    Hooks& h = hooks();
    for (size_t i = 0; i < h.frameStart.size(); ++i) h.frameStart[i].run();
    if (instance) instance->PumpEvents();
    // Follows the hooks and the event pump, so the input they queued is in place before
    // EventSystem and ColliderPointer run.
    Input::BeginFrame();
    EventSystem::Update();
    ColliderPointer::Update();
}

void App::RenderStage() {
    if (!instance || !instance->renderer_ || !instance->FrameImageWanted()) return;
    instance->renderer_->RenderFrame();
    instance->renderer_->Present();
}

// Windowed runs draw every frame. Headless runs draw only when asked to, on a screenshot frame or
// when the run is about to stop, which saves rendering images nobody reads.
bool App::FrameImageWanted() const {
    if (!settings_.headless || settings_.renderEveryFrame || quit_) return true;
    // The same test Run makes before its next frame, so the last frame within the limit is drawn.
    // A negative maxFrames means no limit.
    if (settings_.maxFrames >= 0 && Time::frameCount() >= settings_.maxFrames) return true;
    return script_ && (script_->finished() || script_->failed() || script_->screenshotNext());
}

int App::Run(AutomationScript* script) {
    script_ = script;
    if (script) {
        script->screenshot = [this](const std::string& path) { return renderer_->SaveScreenshot(path); };
    }
    // As a frame-start hook the script acts before the event pump. Without a script the id is 0,
    // which RemoveHook matches to nothing.
    const int scriptHook =
        script ? AddFrameStartHook([script] { script->Tick(Time::deltaTime(), Input::screenSize()); }) : 0;
    int code = 0;
    while (!quit_) {
        // Checked before the tick, so a limit of 0 runs no frame. Stopping here leaves the exit
        // code at 0.
        if (settings_.maxFrames >= 0 && Time::frameCount() >= settings_.maxFrames) break;
        Tick();
        // Failure is tested before finishing, so a script reporting both still returns 1.
        if (script && script->failed()) {
            code = 1;
            break;
        }
        if (script && script->finished()) break;
    }
    // The hook holds a bare pointer to the script and the hook store outlives this call, so it
    // must be removed before the caller lets the script go.
    RemoveHook(scriptHook);
    script_ = nullptr;
    return code;
}

}  // namespace engine
