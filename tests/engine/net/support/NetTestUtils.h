#pragma once
// Helpers shared by the download tests: a fresh scratch folder per test, and
// waiting (with a deadline, so a fault fails instead of hanging) for the
// worker to finish.

#include "engine/net/Downloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace nettest {

// An empty folder under the test output, named after the running test.
inline std::string ScratchFolder(const std::string& leaf = "")
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::filesystem::path folder = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "net" / name;
    if (!leaf.empty())
        folder /= leaf;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls until `done` holds; false when the deadline passed first.
inline bool PollUntil(const std::function<std::size_t()>& poll, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Fetches one request and polls until its result arrives.
inline engine::FetchResult FetchNow(engine::Downloader& downloader, engine::FetchRequest request)
{
    engine::FetchResult got;
    bool arrived = false;
    downloader.Fetch(std::move(request), [&](engine::FetchResult& result) {
        got = std::move(result);
        arrived = true;
    });
    EXPECT_TRUE(PollUntil([&] { return downloader.Poll(); }, [&] { return arrived; })) << "no result in time";
    return got;
}

} // namespace nettest
