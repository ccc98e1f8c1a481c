#pragma once
// ReportsFixture: the reporting services against the stand-in publisher server, run in
// process on a port the OS picks, with fixed device facts so every address can be compared
// as exact text. A first run of the saved-data store is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "publisher/LogCapture.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/storage/SavedData.h"
#include "support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace testing_support {

class ReportsFixture : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        server = std::make_unique<publisher_server::PublisherServer>("{}", publisher_server::Mode::Ok);
        ASSERT_GT(server->Start(), 0);
        base = server->BaseUrl();
        engine::Device::SetAnalyticsCollectionUrl(base + "collect");
        engine::Device::SetVersion("1.0.0");
        engine::Device::SetModel("Test Phone 7");
        engine::Input::SetScreenSize(1280, 720);
        hairsalon::SavedData::Init();
    }
    void TearDown() override {
        server.reset();
        TempFolder::TearDown();
    }

    // Puts `data` in force as a downloaded configuration would be.
    void Configure(hairsalon::AppConfigData data) { hairsalon::AppConfig::Adopt(std::move(data), "test"); }
    hairsalon::AppConfigData Settings(const std::function<void(hairsalon::AppConfigSettings&)>& set) {
        hairsalon::AppConfigData data;
        set(data.settings);
        return data;
    }

    // The hits the server has received once there are `count` (or after five seconds), each
    // "GET <path and query>". Only the network moves meanwhile, never the frame clock.
    std::vector<std::string> Hits(size_t count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server->hits().size() < count && std::chrono::steady_clock::now() < deadline) {
            engine::Http::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server->hits();
    }
    // The hits after a short wait in which nothing more is expected.
    std::vector<std::string> SettledHits() {
        for (int i = 0; i < 100; ++i) {
            engine::Http::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return server->hits();
    }
    static bool Contains(const std::vector<std::string>& hits, const std::string& hit) {
        return std::find(hits.begin(), hits.end(), hit) != hits.end();
    }

    std::unique_ptr<publisher_server::PublisherServer> server;
    std::string base;  // "http://127.0.0.1:<port>/"
    LogCapture log;
};

}  // namespace testing_support
