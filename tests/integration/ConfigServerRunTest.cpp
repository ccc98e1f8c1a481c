// The game against the stand-in configuration server over real HTTP: it reports where its
// configuration came from, and a server killed in the middle of its answer costs nothing
// but the download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "integration/HeadlessRun.h"

namespace {

class ConfigServerRunTest : public testing_support::HeadlessRun {
protected:


    // Starts the server in `mode` on a free port, runs the game against it and, with
    // `killMidAnswer`, kills the server as soon as the game's request reaches it. Answers the
    // game's exit code; its log is game.log.
    int RunAgainstServer(const std::string& mode, bool killMidAnswer) const {
        const std::string script =
            "cd '" + root + "' || exit 90\n" + StartServerLines("--mode " + mode) +
            "'" + kBinary + "' --headless --script '" + kScripts + "config_start.txt' --data-dir data "
            "--prefs-dir prefs --config-server http://127.0.0.1:$port/ > game.log 2>&1 & game=$!\n" +
            (killMidAnswer ? "for i in $(seq 500); do grep -q '^GET ' server.log && break; sleep 0.01; done\n"
                             "kill -9 $server\n"
                           : "") +
            "wait $game; code=$?\n"
            "kill -9 $server 2>/dev/null; wait $server 2>/dev/null\n"
            "exit $code\n";
        std::ofstream(root + "/run.sh") << script;
        int status = std::system(("bash '" + root + "/run.sh' 2>'" + root + "/run.err'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

TEST_F(ConfigServerRunTest, AHeadlessRunLogsTheSourceAndBundleIdOfItsConfiguration) {
    if (!std::filesystem::exists(kServer)) GTEST_SKIP() << "publisher-server is not built";
    ASSERT_EQ(RunAgainstServer("ok", false), 0) << ReadFile("game.log");
    const std::string log = ReadFile("game.log");
    EXPECT_NE(log.find("Config loaded: com.pellimo.hairsalon"), std::string::npos) << log;
    EXPECT_NE(log.find("Config source: 127"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(root + "/data/app_config.json"));
}

TEST_F(ConfigServerRunTest, AServerKilledMidAnswerStillLetsTheGameStartAndPlay) {
    if (!std::filesystem::exists(kServer)) GTEST_SKIP() << "publisher-server is not built";
    ASSERT_EQ(RunAgainstServer("slow", true), 0) << ReadFile("game.log");
    const std::string log = ReadFile("game.log");
    EXPECT_NE(log.find("Config failed to load"), std::string::npos) << log;
    EXPECT_NE(log.find("Config source: embedded"), std::string::npos) << log;
    EXPECT_NE(ReadFile("server.log").find("GET /com.pellimo.hairsalon.android.json"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root + "/data/app_config.json"));
}

TEST_F(ConfigServerRunTest, OnlyWebAddressesAndAtMostTwoServersAreTaken) {
    for (const char* options : {"--config-server file:///etc/passwd", "--config-server 127.0.0.1:80/",
                                "--config-server http://a/ --config-server http://b/ --config-server http://c/"}) {
        EXPECT_EQ(WEXITSTATUS(Run(options, "config_start.txt", "refused")), 2) << options;
        EXPECT_NE(ReadFile("refused.log").find("--config-server"), std::string::npos) << ReadFile("refused.log");
    }
}
