// Error reports and crash records: what reaches the log address, and what a
// crashed run leaves for the next start to tell.

#include "game/platform/support/ServiceRun.h"

#include "game/platform/CrashRecorder.h"
#include "game/platform/LogCollect.h"
#include "support/ServiceServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace {

using servicetest::ReadFile;
using servicetest::ServiceRun;
using servicetest::ServiceServer;

// Gives the log parameter of the requests to /log in the order the server holds them. The values
// come back decoded, so tests compare plain text; at() throws if a request came without the
// parameter.
std::vector<std::string> Logged(const ServiceServer& server)
{
    std::vector<std::string> texts;
    for (const auto& request : server.Requests("/log"))
        texts.push_back(request.params.at("log"));
    return texts;
}

// Six errors are logged and three arrive: the first boom, the boom after the Info line, and the
// worker's. The direct repeat, the warning and the EGL_BAD_ALLOC error are dropped.
TEST(LogForwarding, ErrorsGoToTheLogAddressOnceInARow)
{
    ServiceServer server({ { "/log", ServiceServer::Text("") } });
    ServiceRun service({ { "logUploadUrl", server.Url("/log") } });
    service.run.host.AddComponent(std::make_unique<LogCollect>());
    engine::Log::Error("boom");
    engine::Log::Error("boom");       // the same again: not sent
    engine::Log::Info("between");     // any other line in between...
    engine::Log::Error("boom");       // ...and it goes again
    engine::Log::Warning("only a warning");
    engine::Log::Error("gl said EGL_BAD_ALLOC");
    // Joined before frames run, so the worker's error is logged after both booms and the expected
    // order is fixed. The & checks that the text is encoded, as a bare one would end the
    // parameter.
    std::thread([] { engine::Log::Error("from a worker & co"); }).join();
    ASSERT_TRUE(service.FramesUntil([&] { return server.Count("/log") == 3; }));
    // The wait above ends as soon as the third request is in. This extra frame gives a wrongly
    // sent fourth a chance to show before the exact comparison.
    service.run.Frame(500);
    EXPECT_EQ(Logged(server), (std::vector<std::string> { "Error: boom\nstack trace: ", "Error: boom\nstack trace: ",
                                                          "Error: from a worker & co\nstack trace: " }));
    EXPECT_TRUE(std::regex_match(server.Requests("/log")[0].params.at("apkName"),
                                 std::regex(R"(org\.example\.picturepuzzle/\d+\.\d+\.\d+)")));
}

TEST(LogForwarding, AtMost30ErrorsAMinuteAndNoneWithoutAnAddress)
{
    {
        ServiceServer server({ { "/log", ServiceServer::Text("") } });
        engine::LogCapture log; // before the forwarder, which passes every line on to it
        ServiceRun service({ { "logUploadUrl", server.Url("/log") } });
        service.run.host.AddComponent(std::make_unique<LogCollect>());
        // The texts differ, so the filter for repeats drops none of them and the limit per minute
        // alone decides: 40 logged, 30 sent, 10 counted as not sent.
        for (int i = 0; i < 40; ++i)
            engine::Log::Error("error " + std::to_string(i));
        ASSERT_TRUE(service.FramesUntil([&] { return server.Count("/log") == 30; }));
        // Moves the run a full minute on, which ends the counting window: the summary of the
        // dropped errors is logged and the next error may go out again.
        service.run.Frame(60000);
        EXPECT_TRUE(log.Contains("10 errors of the last minute not sent"));
        engine::Log::Error("a new minute");
        ASSERT_TRUE(service.FramesUntil([&] { return server.Count("/log") == 31; }));
    }
    ServiceServer server({ { "/log", ServiceServer::Text("") } });
    // No logUploadUrl is given to this run, so the error must cause no request, whatever the path;
    // hence Total() and not Count("/log").
    ServiceRun service;
    service.run.host.AddComponent(std::make_unique<LogCollect>());
    engine::Log::Error("boom");
    service.run.Frame(1000);
    EXPECT_EQ(server.Total(), 0);
}

TEST(LogForwarding, ALongErrorIsCutAndEveryCharacterArrivesAsLogged)
{
    const std::string text = "Error: " + std::string(5000, 'y') + "?&=%#\n";
    const std::string address = LogCollect::UploadAddress("http://h/log?k=1", text);
    EXPECT_EQ(address.rfind("http://h/log?k=1&log=Error%3A%20yyy", 0), 0u);
    EXPECT_EQ(address.find('#'), std::string::npos);
    // Percent-encoding turns one byte into at most three characters, hence the factor 3; the 200
    // leaves room for the address and the other parameters.
    EXPECT_LT(address.size(), 3 * LogCollect::MaxTextBytes + 200);
    // An empty result stands for a line that is not to be sent: here a warning, and below an error
    // that names EGL_BAD_NATIVE_WINDOW.
    EXPECT_EQ(LogCollect::UploadText(engine::LogLevel::Warning, "w", "", false), "");
    EXPECT_EQ(LogCollect::UploadText(engine::LogLevel::Error, "e", "at f()", true), "Error: e\nstack trace: at f()");
    EXPECT_EQ(LogCollect::UploadText(engine::LogLevel::Error, "x EGL_BAD_NATIVE_WINDOW", "", false), "");
}

// The child process crashes with SIGSEGV once the recorder is in place.
void CrashInto(const std::string& folder)
{
    // Runs in the death test's child process, so neither the handlers nor the signal touch the
    // test process itself.
    CrashRecorder::Install(folder);
    std::raise(SIGSEGV);
}

TEST(CrashRecords, ACrashLeavesARecordThatTheNextStartReportsOnce)
{
    // In this style the child starts the test binary anew and runs this test up to EXPECT_EXIT. It
    // works out the folder again, so ScratchFolder() has to give the same path in both processes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = servicetest::ScratchFolder() + "/child";
    std::filesystem::create_directories(folder);
    // Killed by the signal, or (under a sanitizer, whose handler comes next) its report and exit code.
    EXPECT_EXIT(CrashInto(folder), [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }, "");
    const std::string record = ReadFile(folder + "/" + CrashRecorder::FileName);
    EXPECT_EQ(record.rfind("signal 11 SIGSEGV\n", 0), 0u) << record;
    EXPECT_GT(std::count(record.begin(), record.end(), '\n'), 2) << "a backtrace follows:\n" << record;

    ServiceServer server({ { "/log", ServiceServer::Text("") } });
    {
        engine::LogCapture log; // before the forwarders, which pass every line on to it
        ServiceRun service({ { "logUploadUrl", server.Url("/log") } }); // a data folder of its own
        // The record must lie in the data folder before LogCollect is added, since adding it is
        // what looks for a crash; the log is checked right after.
        std::ofstream(service.data + "/" + CrashRecorder::FileName, std::ios::binary) << record;
        service.run.host.AddComponent(std::make_unique<LogCollect>());
        EXPECT_TRUE(log.Contains("The last run of the game crashed (signal 11 SIGSEGV)"));
        EXPECT_TRUE(CrashRecorder::Installed());
        ASSERT_TRUE(service.FramesUntil([&] { return server.Count("/log") == 1; }));
        EXPECT_EQ(Logged(server)[0].rfind("Crash: signal 11 SIGSEGV\n", 0), 0u);
        EXPECT_FALSE(std::filesystem::exists(service.data + "/" + CrashRecorder::FileName));
        // The record is moved, not deleted: gone under its first name, so the next start finds
        // nothing to tell, but whole under the second.
        EXPECT_EQ(ReadFile(service.data + "/" + CrashRecorder::ReportedFileName), record) << "kept for the player";

        log.Clear();
        LogCollect second;
        // Started by hand on the same data folder, this one plays the next start.
        second.Start();
        EXPECT_FALSE(log.Contains("crashed")) << "told once";
    }
    EXPECT_FALSE(CrashRecorder::Installed()) << "the handlers go with the run";
}

} // namespace
