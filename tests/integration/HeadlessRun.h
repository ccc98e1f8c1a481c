#pragma once
// HeadlessRun: runs the built game headless, as a player would, in a data
// folder of the test's own, and reads back what it saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "src/records/Record.h"
#include "src/salon/state/StringEnvelope.h"

namespace testing_support {

class HeadlessRun : public ::testing::Test {
protected:
    static inline const std::string kBinary = HAIRSALON_BINARY_DIR "/hairsalon";
    static inline const std::string kScripts = HAIRSALON_SOURCE_DIR "/tests/integration/scripts/";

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

    template <class T>
    T Saved(const std::string& type, const std::string& key) const {
        const std::string bytes = engine::FileSystem::ReadText(root + "/data/Data/" + type + "/" + key + ".data");
        return hairsalon::FromJsonText<T>(hairsalon::StringEnvelope::Decode(bytes));
    }
    std::string DataFile(const std::string& type, const std::string& key) const {
        return root + "/data/Data/" + type + "/" + key + ".data";
    }

    std::string root;
};

}  // namespace testing_support
