/*
 * Runs the engine frame by frame and joins window, input, world, audio and rendering. Run repeats
 * Tick until a quit, the frame limit or the script's end. Tick takes the frame time, collects
 * events, steps the world, updates services and audio, draws when the image is wanted and then
 * ends the frame. Init has to succeed before the first Tick, because drawing and event handling
 * use the renderer it creates.
 */
#include "engine/core/App.h"

#include <SDL.h>

#include <algorithm>

#include "engine/anim/Tweener.h"
#include "engine/audio/Audio.h"
#include "engine/core/AutomationScript.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Http.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// The App that Quit acts on: the one constructed last, or null once that one is destroyed.
App* instance = nullptr;
// Longest frame a window run reports, in seconds: after a 2 s stall the game moves on by only 1/3
// s.
constexpr float kMaxWindowDelta = 1.0f / 3.0f;
}  // namespace

App::App(AppSettings settings) : settings_(std::move(settings)) { instance = this; }

App::~App() {
    renderer_.reset();
    // The audio device has to be closed before SDL_Quit shuts SDL down beneath it.
    Audio::Shutdown();
    if (sdlStarted_) SDL_Quit();
    // A newer App may have taken the pointer over, in which case it stays.
    if (instance == this) instance = nullptr;
}

App* App::Instance() { return instance; }

void App::Quit() {
    // Only sets a flag, so the current Tick still runs to its end before Run sees it.
    if (instance) instance->quit_ = true;
}

void App::SetTargetFrameRate(int fps) { targetFps_ = fps; }
int App::targetFrameRate() { return targetFps_; }

void App::AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }
void App::AddFrameServiceHook(std::function<void()> hook) { serviceHooks_.push_back(std::move(hook)); }

bool App::Init(std::string& error) {
    if (!settings_.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        // Set before the renderer is created, so the destructor shuts SDL down even when Init
        // fails further on.
        sdlStarted_ = true;
        // Makes SDL send mouse events for touches as well, so a finger also reaches the pointer
        // queue.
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
    // Starts the clock here so that the first frame does not count the time spent starting up.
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
        // At 60 frames per second a frame lasts 16.67 ms; with 10 ms spent, the wait is 6.67 ms
        // cut to 6.
        if (spent < frame) SDL_Delay(static_cast<uint32_t>((frame - spent) * 1000.0));
        // Read again so that the wait counts towards this frame's time.
        now = SDL_GetPerformanceCounter();
    }
    float dt = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    // The counter has already moved on, so time cut off by the upper limit is dropped, not carried
    // into the next frame. The lower limit keeps the step above zero.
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
    float sy = window ? static_cast<float>(renderer_->height()) / static_cast<float>(std::max(winH, 1)) : 1.0f;
    // SDL's y runs down from the top while input's runs up from the bottom. With an output height
    // of 1440 and a scale of 2, a window y of 100 becomes 1440 - 200 = 1240.
    auto toInput = [&](int x, int y) { return Vec2{x * sx, h - y * sy}; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerDown(toInput(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(toInput(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::QueuePointerMove(toInput(e.motion.x, e.motion.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // Fingers arrive as fractions of the window, so they scale by the output size
                // directly: 0.25 from the top of 720 pixels gives y = 540.
                Vec2 p{e.tfinger.x * renderer_->width(), h - e.tfinger.y * h};
                Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase, p);
                break;
            }
            case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
            case SDL_KEYDOWN: Input::QueueKey(SDL_GetKeyName(e.key.keysym.sym)); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    renderer_->Resize(e.window.data1, e.window.data2);
                    // Input gets the new size at once, so it stays in the same pixels as the
                    // converted pointer positions.
                    Input::SetScreenSize(static_cast<float>(renderer_->width()),
                                         static_cast<float>(renderer_->height()));
                }
                break;
            default: break;
        }
    }
}

void App::Tick() {
    float dt = NextDeltaTime();
    Time::BeginFrame(dt);
    // Hooks run after the clock is set, since the script's hook reads the frame time, and before
    // input is applied. A hook must not add another start hook, as growing the vector would
    // invalidate this loop.
    for (auto& hook : frameStartHooks_) hook();
    PumpEvents();
    StepWorld(dt);
    for (auto& hook : serviceHooks_) hook();
    Http::Update();
    Audio::Update();
    // 8 render
    if (FrameImageWanted()) {
        renderer_->RenderFrame();
        renderer_->Present();
    }
    EndFrame();
}

void App::StepWorld(float dt) {
    // 1 input
    Input::BeginFrame();
    EventSystem::Update();
    // 2 scene work
    SceneManager::ProcessPending();
    // 3 new components
    World::RunStarts();
    // 4 physics
    Physics2D::Simulate(dt);
    // 5, 6, 7
    World::RunUpdates();
    // Sequences resume between the two update passes, so LateUpdate sees what they changed in this
    // frame.
    SequenceScheduler::ResumeFrameWaits();
    World::RunLateUpdates();
    Tweener::Update();
}

void App::EndFrame() {
    // 9 end of frame
    SequenceScheduler::ResumeEndOfFrame();
    // Destroyed objects go last, after the end-of-frame sequences have run.
    World::FlushDestroyed();
}

bool App::FrameImageWanted() const {
    if (!settings_.headless || settings_.renderEveryFrame || quit_) return true;
    // The same test stops Run before its next Tick, so the last frame of a limited run is drawn.
    if (settings_.maxFrames >= 0 && Time::frameCount() >= settings_.maxFrames) return true;
    return script_ && (script_->finished() || script_->failed() || script_->screenshotNext());
}

int App::Run(AutomationScript* script) {
    script_ = script;
    if (script) {
        script->screenshot = [this](const std::string& path) { return renderer_->SaveScreenshot(path); };
        // The hook stays in the list after Run returns, so the script has to outlive every later
        // Tick of this App.
        AddFrameStartHook([script] { script->Tick(Time::deltaTime(), Input::screenSize()); });
    }
    while (!quit_) {
        // Tested before the Tick, so a limit of 0 runs no frame at all.
        if (settings_.maxFrames >= 0 && Time::frameCount() >= settings_.maxFrames) break;
        Tick();
        // Failure is tested before the normal end, so a script that reports both still gives exit
        // code 1.
        if (script && script->failed()) {
            script_ = nullptr;
            return 1;
        }
        if (script && script->finished()) break;
    }
    // Later Ticks must not ask a script whose run is over whether it wants an image.
    script_ = nullptr;
    return 0;
}

}  // namespace engine
