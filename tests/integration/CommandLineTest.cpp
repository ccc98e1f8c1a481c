// Options the executable cannot honour end the run at once with a message and a
// non-zero exit, before anything is played or saved.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "integration/HeadlessRun.h"

namespace {

// Starts the real executable through the shell and judges it from outside, by exit status, merged
// output and the folders it leaves. Each test hands Start an option string; Start runs it inside
// the test's own root, then reads the log back once the process has ended.
class CommandLineTest : public testing_support::HeadlessRun {
protected:
    // Exit status of the executable started with `options`; its output goes to `output`.
    int Start(const std::string& options, std::string& output) const {
        const std::string log = root + "/out.log";
        // A rejected option must end the run: `timeout` keeps a regression from hanging the suite.
        const std::string cmd = "cd '" + root + "' && timeout 20 '" + kBinary + "' --headless --data-dir '" + root +
                                "/data' --prefs-dir '" + root + "/prefs' " + options + " > '" + log + "' 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        output = ss.str();
        // A run cut off by `timeout` still exits normally, with 124; 128 stands for a shell that
        // was ended by a signal or never started.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
};

}  // namespace

TEST_F(CommandLineTest, UnusableOptionsAreErrors) {
    struct Case {
        std::string options;
        const char* mentions;
    };
    // Start pastes the options into the command unquoted, so a path or a value with a space brings
    // its own single quotes.
    const Case cases[] = {
        {"--frames -7", "--frames"},
        {"--frames 0", "--frames"},
        {"--frames 99999999999", "--frames"},
        {"--frames 99999999999999999999999", "--frames"},
        {"--size 1280x720junk", "1280x720junk"},
        {"--size 1280x", "1280x"},
        {"--script '" + root + "'", root.c_str()},
        {"--script '" + root + "/missing.txt'", "missing.txt"},
        {"--ads sometimes", "sometimes"},
        {"--ad-scenario fill=2", "fill=2"},
        {"--ad-scenario 'error_message=a b'", "error_message"},
        {"--ad-scenario wild", "wild"},
    };
    for (const Case& k : cases) {
        std::string output;
        // Cases without a frame count get one: "--size 1280x" runs as "--size 1280x --frames 5",
        // so an option wrongly accepted ends after five frames.
        const bool framed = k.options.find("--frames") != std::string::npos;
        EXPECT_NE(Start(k.options + (framed ? "" : " --frames 5"), output), 0) << k.options;
        EXPECT_NE(output.find(k.mentions), std::string::npos) << k.options << ": " << output;
        // The cases share one root, so a folder left by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(root + "/data/Data")) << k.options;
    }
}

TEST_F(CommandLineTest, AnUnknownCharacterExitsTwoListingTheRoster) {
    std::string output;
    EXPECT_EQ(Start("--frames 5 --character Bob", output), 2);
    EXPECT_NE(output.find("Gwen, Abby, Yuki, Jade, Ash, Gabriello, Daisy, Maggie, Lu, Pearl, Amy, Bagel"), std::string::npos)
        << output;
    EXPECT_FALSE(std::filesystem::exists(root + "/data/Data"));
}

TEST_F(CommandLineTest, ABadScriptNumberNamesItsLine) {
    // The unnamed stream closes at the end of this statement, so the script is on disk before
    // Start runs.
    std::ofstream(root + "/bad.txt") << "wait 1\ntap 1e300 10\n";
    std::string output;
    EXPECT_NE(Start("--frames 5 --script '" + root + "/bad.txt'", output), 0);
    EXPECT_NE(output.find("line 2"), std::string::npos) << output;
}

TEST_F(CommandLineTest, AShortRunWithGoodOptionsEndsCleanly) {
    std::string output;
    EXPECT_EQ(Start("--frames 3 --size 640x360", output), 0) << output;
}
