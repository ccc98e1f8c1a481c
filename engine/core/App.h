#pragma once
// App: the frame loop. One Tick is one frame:
//   1 input   2 scene work + load handlers   3 Start of new components
//   4 physics (fixed 0.02 s steps)   5 Update   6 sequences (next frame, time, until)
//   7 LateUpdate, tweens, audio   8 render   9 end-of-frame sequences, destroys
// Headless runs use exactly 1/60 s per frame and no window or audio device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AutomationScript;
class Renderer;

struct AppSettings {
    bool headless = false;
    int width = 1280;           // output pixels
    int height = 720;
    std::string title = "Hair Salon";
    int64_t maxFrames = -1;     // stop after this many frames; -1 runs until quit
    float headlessDeltaTime = 1.0f / 60.0f;
    // Headless runs draw only the frames whose image is read (a script's screenshot, the
    // last frame); nothing in a frame depends on its drawing. Benchmarks draw every frame.
    bool renderEveryFrame = false;
};

class App {
public:
    explicit App(AppSettings settings);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window (or the headless surface) and the audio output.
    bool Init(std::string& error);
    // One frame.
    void Tick();
    // The frame's stages that need no window: from applying input (1) to the tweens (7),
    // and the end of the frame (9). Tick runs them; tests drive frames with them.
    static void StepWorld(float deltaTime);
    static void EndFrame();
    // Frames until quit, the frame limit or the script's end. Returns the exit
    // code: non-zero when the script failed.
    int Run(AutomationScript* script = nullptr);

    static App* Instance();
    // Ends the run after the current frame.
    static void Quit();
    bool quitRequested() const { return quit_; }
    // Window runs wait between frames to hold this rate; 0 or less: as fast as vsync allows.
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();

    const AppSettings& settings() const { return settings_; }
    Renderer* renderer() const { return renderer_.get(); }
    // Runs at the start of every frame before input is applied (tools, tests).
    void AddFrameStartHook(std::function<void()> hook);
    // Runs once per frame after LateUpdate and the tweens, before audio (publisher services).
    void AddFrameServiceHook(std::function<void()> hook);

private:
    void PumpEvents();
    float NextDeltaTime();
    bool FrameImageWanted() const;

    AppSettings settings_;
    std::unique_ptr<Renderer> renderer_;
    bool quit_ = false;
    AutomationScript* script_ = nullptr;  // the running script, while Run runs
    bool sdlStarted_ = false;
    uint64_t lastCounter_ = 0;
    std::vector<std::function<void()>> frameStartHooks_;
    std::vector<std::function<void()>> serviceHooks_;
    static inline int targetFps_ = 60;
};

}  // namespace engine
