// A healthy start says nothing alarming: no warning, no error, and no library's own complaints;
// a machine without a sound card gets one line saying that sound is off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "integration/HeadlessRun.h"

namespace {

class StartupLogTest : public testing_support::HeadlessRun {
protected:
    // The lines the executable printed, started with `prefix` in front of it and `options` after.
    std::vector<std::string> StartLines(const std::string& prefix, const std::string& options) const {
        const std::string log = root + "/start.log";
        const std::string cmd = "cd '" + root + "' && " + prefix + " timeout 60 '" + kBinary + "' " + options +
                                " --frames 120 --data-dir '" + root + "/data' --prefs-dir '" + root + "/prefs' > '" +
                                log + "' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
};

}  // namespace

TEST_F(StartupLogTest, AHealthyHeadlessStartWarnsOfNothing) {
    const std::vector<std::string> lines = StartLines("", "--headless");
    for (const std::string& l : lines) {
        EXPECT_FALSE(l.starts_with("[warning]")) << Joined(lines);
        EXPECT_FALSE(l.starts_with("[error]")) << Joined(lines);
    }
    // An assets folder that is really wrong is still named.
    const std::vector<std::string> wrong = StartLines("", "--headless --assets-dir '" + root + "/nowhere'");
    EXPECT_NE(Joined(wrong).find("[warning] hairsalon: assets folder"), std::string::npos) << Joined(wrong);
}

// In a window, with whatever sound the machine has (the tests' own silent driver taken away).
TEST_F(StartupLogTest, AWindowedStartSaysInOneLineWhenSoundIsOff) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::vector<std::string> lines = StartLines("env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER xvfb-run -a", "");
    int soundOff = 0;
    for (const std::string& l : lines) {
        EXPECT_FALSE(l.starts_with("[warning]")) << Joined(lines);
        EXPECT_FALSE(l.starts_with("[error]")) << Joined(lines);
        EXPECT_TRUE(l.starts_with("[")) << "not one of our log lines: " << l;
        if (l.find("sound is off") != std::string::npos) ++soundOff;
    }
    EXPECT_LE(soundOff, 1) << Joined(lines);
}
