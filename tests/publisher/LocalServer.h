#pragma once
// LocalServer: a cpp-httplib server on 127.0.0.1 and a free port, for the length of one test.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class LocalServer {
public:
    // Routes are added by the caller before Start.
    void Start() {
        // One request per connection, so stopping never waits out a kept-alive client.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace testing_support
