/*
 * Checks the background write queue: jobs run one after another on another thread, and their
 * callbacks run on the calling thread, inside Poll or Wait. An empty string from a job means
 * success.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/FileWriter.h"

using engine::FileWriter;

TEST(FileWriterTest, JobsRunInOrderOffTheCallerAndReportBackOnPollOrWait) {
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> release{false};
    // Neither vector has a lock: ran is read only after Wait, and reported is touched only by the
    // caller.
    std::vector<int> ran, reported;
    std::atomic<int> offThread{0};
    for (int i = 0; i < 5; ++i) {
        FileWriter::Queue(
            [&, i] {
                while (i == 0 && !release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (std::this_thread::get_id() != caller) ++offThread;
                ran.push_back(i);
                // Job 3 fails, and job 4 must still run and report.
                return i == 3 ? std::string("disk full") : std::string();
            },
            [&, i](const std::string& error) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(error.empty(), i != 3);
                reported.push_back(i);
            });
    }
    // The first job holds the writer; queuing did not wait for it.
    FileWriter::Poll();
    EXPECT_TRUE(reported.empty());
    // The job being run counts as pending too, so all five are still there.
    EXPECT_EQ(FileWriter::pending(), 5);
    release = true;
    FileWriter::Wait();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(offThread, 5);
    EXPECT_EQ(FileWriter::pending(), 0);
}
