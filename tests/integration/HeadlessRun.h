#pragma once
// HeadlessRun: runs the built game headless, as a player would, in a data
// folder of the test's own, and reads back what it saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "src/records/Record.h"
#include "src/salon/state/StringEnvelope.h"

namespace testing_support {

class HeadlessRun : public ::testing::Test {
protected:
    static inline const std::string kBinary = HAIRSALON_BINARY_DIR "/hairsalon";
    static inline const std::string kScripts = HAIRSALON_SOURCE_DIR "/tests/integration/scripts/";
    static inline const std::string kServer = HAIRSALON_BINARY_DIR "/publisher-server";

    void SetUp() override {
        if (!std::filesystem::exists(kBinary)) GTEST_SKIP() << "the hairsalon executable is not built";
        std::string pattern = (std::filesystem::temp_directory_path() / "hairsalon-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }

    // Exit code of one headless run of `script` (from the scripts folder, or an absolute path),
    // started with `options`, from the test's folder (so relative screenshots land there).
    int Run(const std::string& options, const std::string& script, const std::string& name) const {
        const std::string path = script.starts_with("/") ? script : kScripts + script;
        const std::string cmd = "cd '" + root + "' && '" + kBinary + "' --headless " + options + " --script '" +
                                path + "' --data-dir '" + root + "/data' --prefs-dir '" + root + "/prefs' --screenshot '" + root + "/" +
                                name + ".png' > '" + root + "/" + name + ".log' 2>&1";
        return std::system(cmd.c_str());
    }

    // Starts one headless run like Run, in the folder `dir` below the test's (its screenshots
    // and log land there), and returns at once with the game's process id.
    pid_t Start(const std::string& options, const std::string& script, const std::string& dir) const {
        const std::string path = script.starts_with("/") ? script : kScripts + script;
        const std::string cwd = root + "/" + dir;
        std::filesystem::create_directories(cwd);
        const std::string cmd = "cd '" + cwd + "' && exec '" + kBinary + "' --headless " + options + " --script '" +
                                path + "' --data-dir '" + root + "/data' --prefs-dir '" + root + "/prefs' > '" + cwd +
                                "/run.log' 2>&1";
        pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }
    // The exit code of a started run once it ends; -1 when a signal ended it, -2 when it is
    // still running after `seconds` (it is then killed).
    static int Finish(pid_t pid, double seconds = 120) {
        int status = 0;
        for (int waited = 0; waited < seconds * 100; ++waited) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            ::usleep(10000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -2;
    }
    // Waits up to `seconds` for a file a run writes (a screenshot marks how far it got).
    static bool AppearsWithin(const std::string& path, double seconds) {
        for (int waited = 0; waited < seconds * 100; ++waited) {
            if (std::filesystem::exists(path)) return true;
            ::usleep(10000);
        }
        return false;
    }

    // A file of the test's folder, whole ("" when missing).
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(root + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Shell lines that start the stand-in publisher server with `options` in the current
    // folder, wait until it listens and leave its pid in $server and its port in $port
    // (exit 91 when it never comes up). Its output goes to server.log.
    static std::string StartServerLines(const std::string& options = "") {
        return "'" + kServer + "' --port 0 " + options +
               " > server.log 2>&1 & server=$!\n"
               "for i in $(seq 500); do grep -q '^port ' server.log && break; sleep 0.01; done\n"
               "port=$(sed -n 's/^port //p' server.log)\n"
               "[ -n \"$port\" ] || { kill -9 $server; exit 91; }\n";
    }

    template <class T>
    T Saved(const std::string& type, const std::string& key) const {
        const std::string bytes = engine::FileSystem::ReadText(root + "/data/Data/" + type + "/" + key + ".data");
        return hairsalon::FromJsonText<T>(hairsalon::StringEnvelope::Decode(bytes));
    }
    // A screenshot the run wrote into the test's folder (null, and a failure, when it is missing).
    std::shared_ptr<engine::Texture> Shot(const std::string& name) const {
        auto t = engine::Texture::LoadPNG(root + "/" + name);
        EXPECT_TRUE(t) << name;
        return t;
    }
    std::string DataFile(const std::string& type, const std::string& key) const {
        return root + "/data/Data/" + type + "/" + key + ".data";
    }

    std::string root;
};

}  // namespace testing_support
