// Script lines are checked when the script is read: a bad number is an error
// with its line, never an exception or a step that cannot end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/AutomationScript.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/FrameDriver.h"

using engine::AutomationScript;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

TEST(AutomationScriptParse, BadNumbersAreRejectedWithTheirLine) {
    const char* bad[] = {
        "wait 1e300",         // beyond a float
        "wait 1e-50",         // below the smallest float: it would read as 0 or throw
        "tap 1e300 10",       //
        "wait nan",           // a wait that never ends
        "wait inf",           //
        "wait -inf",          //
        "wait -1",            // time does not run backwards
        "wait 1e9",           // longer than any run
        "move 10 20 nan",     //
        "drag 0 0 10 10 inf", //
        "press 1e30 5",       // far beyond any screen
        "tap 10 5x",          // trailing junk
        "tap 10",             // too few
        "wait",               //
        "press2 10",          // the second finger needs a point
        "move2 10 20 -1",     // and a glide that can end
        "release2 3",         //
    };
    for (const char* line : bad) {
        std::string error;
        auto script = AutomationScript::Parse("# header\n" + std::string(line) + "\nquit\n", error);
        EXPECT_FALSE(script) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

TEST(AutomationScriptParse, OverlongLinesNulBytesAndHugeScriptsAreRefused) {
    const std::string bad[] = {
        "tap" + std::string(AutomationScript::kMaxLineBytes, ' ') + "1 2",  // spaces to split on
        "click " + std::string(AutomationScript::kMaxLineBytes, 'x'),
        std::string("click Brush\0Scissors", 20),
        std::string("wait 1\0", 7),
    };
    for (const std::string& line : bad) {
        std::string error;
        EXPECT_FALSE(AutomationScript::Parse("# header\n" + line + "\nquit\n", error)) << line.size();
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(AutomationScript::Parse("click " + std::string(AutomationScript::kMaxLineBytes - 6, 'x'), error));
    const std::string huge(AutomationScript::kMaxBytes + 1, '\n');
    EXPECT_FALSE(AutomationScript::Parse(huge, error));
    const auto path = std::filesystem::temp_directory_path() / ("huge-script-" + std::to_string(::getpid()));
    { std::ofstream create(path); }
    std::filesystem::resize_file(path, AutomationScript::kMaxBytes + 1);  // sparse: no disk used
    EXPECT_FALSE(AutomationScript::Load(path.string(), error));
    EXPECT_NE(error.find("bytes"), std::string::npos) << error;
    std::filesystem::remove(path);
}

TEST(AutomationScriptParse, OrdinaryNumbersAreRead) {
    std::string error;
    auto script = AutomationScript::Parse("wait 0\nwait 2.5\nwait 1e-3\ntap -5 10\nmove 10 20 0.5\n"
                                          "drag 0 0 1279 719 1\nkey Return\n",
                                          error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps().size(), 7u);
}

TEST(AutomationScriptParse, AFolderOrAMissingFileIsNotAScript) {
    const auto dir = std::filesystem::temp_directory_path() / ("script-dir-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const std::string& path : {dir.string(), (dir / "missing.txt").string()}) {
        std::string error;
        EXPECT_FALSE(AutomationScript::Load(path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// The first finger is the pointer and touch 0; the second is touch 1 alone, so a pinch can be
// played headless with the first finger held.
TEST(AutomationScriptFingers, TwoFingersPinchWhileThePointerStaysWithTheFirst) {
    testing_support::ResetEngine();
    std::string error;
    auto script = AutomationScript::Parse("press 100 600\npress2 300 600\nmove2 500 400 0.05\nrelease2\nrelease\n",
                                          error);
    ASSERT_TRUE(script) << error;
    const Vec2 screen{1280, 720};
    auto frame = [&] {
        script->Tick(1.0f / 60.0f, screen);
        Input::BeginFrame();
    };
    frame();  // press: one finger, which is the pointer
    EXPECT_TRUE(Input::GetMouseButtonDown());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 120}));
    frame();  // press2
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{300, 120}));
    frame();  // move2, first of three steps
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_GT(Input::GetTouch(1).deltaPosition.x, 0);
    frame();
    frame();
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{500, 320}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 120}));  // the pointer stayed with the first finger
    EXPECT_TRUE(Input::GetMouseButton());
    frame();  // release2
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    frame();  // release
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(script->finished());
}
