// Analytics: the game's events as JSON lines on disk, written in batches, and
// posted in batches to the analytics address when settings.json names one.

#include "game/platform/support/ServiceRun.h"

#include "game/core/MessageSender.h"
#include "game/platform/AnalyseUtils.h"
#include "game/platform/AnalyticsLog.h"
#include "game/platform/AnalyticsMgr.h"
#include "support/ServiceServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>

namespace {

using servicetest::ReadFile;
using servicetest::ServiceRun;
using servicetest::ServiceServer;

// Counts newline characters, so text after the last newline does not count. Log lines end in a
// newline, which makes this the number of events.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(Analytics, EventsBecomeJsonLinesWrittenToTheDataFolderOnceASecond)
{
    ServiceRun service;
    // The half second is there to be dropped: the log lines carry 1767225605 as a whole number.
    service.run.clock.SetLocalEpochSeconds(1767225605.5);
    auto* analytics = service.run.host.AddComponent(std::make_unique<AnalyseUtils>());
    AnalyticsMgr module;
    // Init comes before the first message, so that the module is ready when the events are sent.
    module.Init();
    MessageSender::TrackEvent("youtube", "任务点击跳转YOUTUBE");
    MessageSender::TrackEvent("quote\"d", "line\nbreak \\ \x01 \xff");
    MessageSender::Send<MessageId::AnalyticsLevelStart>(3);
    const std::string file = analytics->Log().Path();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing on disk within the frame";
    // One frame of 1000 ms is enough to reach the once-a-second write.
    service.run.Frame(1000);
    EXPECT_EQ(ReadFile(file),
              "{\"time\":1767225605,\"event\":\"youtube\",\"value\":\"任务点击跳转YOUTUBE\"}\n"
              "{\"time\":1767225605,\"event\":\"quote\\\"d\",\"value\":\"line\\u000abreak \\\\ \\u0001 ?\"}\n"
              "{\"time\":1767225605,\"event\":\"level_start\",\"value\":\"3\"}\n");
    MessageSender::TrackEvent("Brightness", "x");
    // No frame runs after the fourth event, so losing the focus must write it by itself.
    analytics->OnFocus(false);
    EXPECT_EQ(Lines(ReadFile(file)), 4) << "written when the focus goes";
    EXPECT_EQ(analytics->WaitingLines(), 0u) << "no address: nothing waits to be sent";
    std::istringstream lines(ReadFile(file));
    // Parses line by line, since the file as a whole is not one JSON value. accept reports bad
    // JSON by returning false and does not throw.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST(Analytics, TheFileMovesAsideAt5MbAndOnlyOneOldFileIsKept)
{
    const std::string folder = servicetest::ScratchFolder();
    AnalyticsLog log(folder);
    // One byte short of the limit, so that the newline added below fills the file exactly.
    const std::string full(AnalyticsLog::RotateBytes - 1, 'a');
    ASSERT_TRUE(log.Append(full + "\n"));   // exactly 5 MB
    EXPECT_EQ(std::filesystem::file_size(log.Path()), AnalyticsLog::RotateBytes);
    ASSERT_TRUE(log.Append("b\n"));         // a full file moves aside first
    EXPECT_EQ(ReadFile(log.Path()), "b\n");
    EXPECT_EQ(std::filesystem::file_size(log.OldPath()), AnalyticsLog::RotateBytes);
    // The size is checked before writing. The file holds just the 2 bytes of "b\n", so this text
    // is appended to it and the file ends 2 bytes over the limit.
    ASSERT_TRUE(log.Append(full + "\n"));
    // The file is now over the limit and moves aside, taking the place of the first old file.
    ASSERT_TRUE(log.Append("c\n"));
    EXPECT_EQ(ReadFile(log.Path()), "c\n");
    EXPECT_EQ(std::filesystem::file_size(log.OldPath()), AnalyticsLog::RotateBytes + 2);
    EXPECT_TRUE(ReadFile(log.OldPath()).starts_with("b\n")) << "the older file was replaced";
    EXPECT_FALSE(AnalyticsLog("").Append("x\n")) << "no data folder: nothing written";
}

TEST(Analytics, BatchesGoToTheAnalyticsAddressAndARefusedOneGoesAgain)
{
    // Atomic because the server's thread raises it while the test's thread reads it.
    std::atomic<int> answered { 0 };
    // Declared before the service because the settings need its address. It also outlives the
    // service, as locals are destroyed in reverse order.
    ServiceServer server({ { "/collect", [&](const httplib::Request&, httplib::Response& response) {
                                 // The first batch finds the server down.
                                 response.status = answered++ == 0 ? 503 : 200;
                             } } });
    ServiceRun service({ { "analyticsUploadUrl", server.Url("/collect") } });
    auto* analytics = service.run.host.AddComponent(std::make_unique<AnalyseUtils>());
    // 1200 events make batches of 500, 500 and 200.
    for (int i = 0; i < 1200; ++i)
        analytics->Event("e", std::to_string(i));
    service.run.Frame(16);
    ASSERT_TRUE(server.WaitFor("/collect", 1));
    // Both conditions are needed. The first says that the server has answered, the second that the
    // game has taken the answer in; before that the number of waiting lines would say nothing.
    ASSERT_TRUE(service.FramesUntil([&] { return answered == 1 && service.downloads->ServicesPending() == 0; }));
    EXPECT_EQ(analytics->WaitingLines(), 1200u) << "refused: nothing is dropped";
    const auto first = server.Requests("/collect")[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(Lines(first.body), 500);
    // The batch begins at the start of a line, not in the middle of one.
    EXPECT_EQ(first.body.rfind("{\"time\":", 0), 0u);

    service.run.Frame(1000);
    EXPECT_EQ(server.Count("/collect"), 1) << "after a refusal the next try waits for the period";
    ASSERT_TRUE(service.FramesUntil([&] { return analytics->WaitingLines() == 0; }));
    const auto all = server.Requests("/collect");
    // Four requests in all: the refused batch, the same batch again, the next 500 lines and the
    // last 200.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].body, first.body) << "the refused batch again";
    EXPECT_EQ(Lines(all[2].body), 500);
    EXPECT_EQ(Lines(all[3].body), 200);
    // The last value in the last batch belongs to the last event, so the order was kept across the
    // refusal.
    EXPECT_EQ(all[3].body.substr(all[3].body.rfind("\"value\":")), "\"value\":\"1199\"}\n");
}

TEST(Analytics, AnAddressThatIsNotAWebAddressIsNotUsed)
{
    // A wrong scheme, a space inside an http address, and another wrong scheme.
    for (const char* address : { "file:///etc/passwd", "http://host/a b", "ftp://x" }) {
        // Capturing starts before the service and its components exist, so a line logged while
        // they start is caught too. A new capture per address keeps one case from passing on
        // another's line.
        engine::LogCapture log;
        ServiceRun service(std::map<std::string, std::string> { { "analyticsUploadUrl", address } });
        auto* analytics = service.run.host.AddComponent(std::make_unique<AnalyseUtils>());
        analytics->Event("e", "v");
        // Lines that could not be sent anywhere must not pile up in memory.
        EXPECT_EQ(analytics->WaitingLines(), 0u) << address;
        EXPECT_TRUE(log.Contains("is not an http(s) address")) << address;
    }
}

} // namespace
