#pragma once
// TempFolder: every test gets fresh writable, packaged and preference folders of its own,
// and every static subsystem forgets its state, as in a new process. Engine only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "support/FrameDriver.h"

namespace testing_support {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override { SetUpIn(std::filesystem::temp_directory_path()); }

    virtual void SetUpIn(const std::filesystem::path& parent) {
        std::string pattern = (parent / "hairsalon-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        data = root + "/data";
        assets = root + "/assets";
        prefs = root + "/prefs";
        std::filesystem::create_directories(assets);
        engine::FileSystem::SetDataPath(data);
        engine::Prefs::SetPath(prefs);
        engine::FileSystem::SetAssetsPath(assets);
        ResetProcess();
        // A setting the executable applies at start, not state a restart forgets.
        engine::Device::Reset();
    }

    void TearDown() override {
        ResetProcess();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        engine::FileSystem::SetDataPath(root + "/gone");
        engine::Prefs::SetPath(root + "/gone");
    }

    // What a restart forgets: everything in memory.
    static void ResetProcess() { testing_support::ResetEngine(); }

    std::string File(const std::string& name) const { return data + "/" + name; }

    // The names in a folder, sorted.
    static std::vector<std::string> FilesIn(const std::string& dir) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root, data, assets, prefs;
};

}  // namespace testing_support
