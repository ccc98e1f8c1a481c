#pragma once
// App: the frame loop. One frame runs the stages of Stages(), in this order:
//   input (frame-start hooks, window events, input, UI events)   scene work + load handlers
//   start (of new components)   physics (fixed 0.02 s steps)   update
//   sequences (next frame, time, until)   late update   tweens
//   services (finished background file writes, then the service hooks; headless, the
//   frame's PNG encodings and decodings finish here)   network
//   audio   render   end of frame (end-of-frame sequences, destroys)
// Tick and the tests' frame driver both run RunFrame, so no driver skips a stage.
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
    // One frame, with this app's delta time, window events and drawing.
    void Tick();

    struct Stage {
        const char* name;
        void (*run)();
    };
    // The stages of one frame, in order.
    static const std::vector<Stage>& Stages();
    // Starts the frame clock and runs every stage. Without an app (tests) there are no
    // window events and nothing is drawn.
    static void RunFrame(float deltaTime);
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
    // Runs at the start of every frame's input stage, before input is applied (scripts,
    // tools). Returns an id for RemoveHook.
    static int AddFrameStartHook(std::function<void()> hook);
    // Runs in the services stage, after the tweens and before the network; one hook per
    // name, so installing twice replaces (the publisher services).
    static void SetServiceHook(const std::string& name, std::function<void()> hook);
    static void RemoveHook(int id);

private:
    // Touch screens name fingers by large device-wide numbers; the game gets small ones
    // (0 for the first finger down, 1 for the second ...), freed when the finger lifts.
    struct FingerIds {
        struct Entry {
            int64_t device, finger;
            int id;
        };
        std::vector<Entry> entries;
        // The finger's number; `lifted` frees it after this event.
        int Id(int64_t device, int64_t finger, bool lifted);
    };

    void PumpEvents();
    float NextDeltaTime();
    bool FrameImageWanted() const;
    static void InputStage();
    static void RenderStage();

    AppSettings settings_;
    std::unique_ptr<Renderer> renderer_;
    bool quit_ = false;
    AutomationScript* script_ = nullptr;  // the running script, while Run runs
    bool sdlStarted_ = false;
    uint64_t lastCounter_ = 0;
    FingerIds fingers_;
    static inline int targetFps_ = 60;
};

}  // namespace engine
