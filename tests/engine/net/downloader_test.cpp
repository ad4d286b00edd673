/*
 * Runs Downloader against an HTTP server in the same process and against scratch folders. Fetch
 * queues a request, a worker thread carries it out, and the callback runs later inside Poll on the
 * thread that calls it. Tests therefore use FetchNow for a single result, or PollUntil to repeat a
 * step until a condition holds. Tests with their own server declare it before the downloader, so
 * the downloader is destroyed first, while the server still exists. Callbacks write to captured
 * locals, which needs no locking because they run on the test's own thread.
 */
#include "engine/net/Downloader.h"
#include "engine/net/support/LocalHttpServer.h"
#include "engine/net/support/NetTestUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

using engine::FetchLimits;
using engine::FetchRequest;
using engine::FetchResult;
using engine::FetchStatus;
using nettest::FetchNow;
using nettest::LocalHttpServer;

FetchRequest Request(std::string url)
{
    FetchRequest request;
    request.url = std::move(url);
    return request;
}

// Small limits keep the table fast and put its borders within reach: /slow?ms=2000 takes ten times
// the 200 ms allowed, and /big is asked for 10000 and 10001 bytes, on and just over the cap.
FetchLimits ShortLimits()
{
    FetchLimits limits;
    limits.connectTimeoutMs = 200;
    limits.totalTimeoutMs = 200;
    limits.maxBytes = 10000;
    return limits;
}

struct OutcomeCase {
    // Becomes the last part of the test name, so it must be unique and use only letters, digits
    // and underscores.
    const char* name;
    std::string path; // on the local server; a full address when it has a scheme
    FetchStatus status;
    // 0 where the fetch ended before a status arrived.
    long httpStatus;
    std::string body;
};

class DownloaderOutcomes : public testing::TestWithParam<OutcomeCase> {
protected:
    // Created on first use and shared by the cases of this table, so its hit count is not a
    // measure of a single case.
    static LocalHttpServer& Server()
    {
        static LocalHttpServer server;
        return server;
    }
};

TEST_P(DownloaderOutcomes, EndAsTheAnswerSays)
{
    const OutcomeCase& c = GetParam();
    engine::Downloader downloader;
    FetchRequest request;
    request.url = c.path.find("://") == std::string::npos ? Server().Url(c.path) : c.path;
    request.limits = ShortLimits();
    const FetchResult result = FetchNow(downloader, request);
    EXPECT_EQ(result.status, c.status) << FetchStatusName(result.status) << " " << result.error;
    EXPECT_EQ(result.httpStatus, c.httpStatus);
    EXPECT_EQ(result.body, c.body);
    if (!result.Ok()) {
        EXPECT_FALSE(result.Describe().empty());
    }
}

// The cap is inclusive: 10000 bytes pass and 10001 fail. /big declares its size up front, whereas
// /stream sends chunks without a length, so the excess shows only while reading; both end with an
// empty body. A 404 keeps its body, and the endless redirect keeps the last 302 although it counts
// as a network error. /slow sends nothing before its delay is over, so its timeout has status 0.
INSTANTIATE_TEST_SUITE_P(Http, DownloaderOutcomes,
    testing::Values(
        OutcomeCase{"success", "/text", FetchStatus::Ok, 200, "hello"},
        OutcomeCase{"not_found", "/missing", FetchStatus::HttpError, 404, "no such page"},
        OutcomeCase{"redirect_followed", "/redirect", FetchStatus::Ok, 200, "hello"},
        OutcomeCase{"endless_redirects", "/loop", FetchStatus::NetworkError, 302, ""},
        OutcomeCase{"slow_answer_times_out", "/slow?ms=2000", FetchStatus::Timeout, 0, ""},
        OutcomeCase{"at_the_cap", "/big?n=10000", FetchStatus::Ok, 200, std::string(10000, 'x')},
        OutcomeCase{"declared_size_over_cap", "/big?n=10001", FetchStatus::TooLarge, 200, ""},
        OutcomeCase{"streamed_size_over_cap", "/stream?n=20000", FetchStatus::TooLarge, 200, ""},
        OutcomeCase{"refused_connection", "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/text",
            FetchStatus::NetworkError, 0, ""},
        OutcomeCase{"other_scheme", "ftp://127.0.0.1/file", FetchStatus::BadAddress, 0, ""}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST(Downloader, NormalizesTheAddressOnlyWhenAsked)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    FetchRequest request;
    // The server answers /path/ requests with the target exactly as received, so the body shows
    // what was really sent: the space became %20.
    request.url = server.Url("/path/a b");
    request.normalize = true;
    EXPECT_EQ(FetchNow(downloader, request).body, "/path/a%20b");

    // Normalizing is still on here, and it cannot repair an address without a host.
    request.url = "http://";
    EXPECT_EQ(FetchNow(downloader, request).status, FetchStatus::BadAddress);
}

TEST(Downloader, SendsTheMethodHeaderLinesAndBodyOfARequest)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    struct CallCase {
        std::string method;
        std::string body;
    };
    // The echo joins method, X-Test value and body, so the first case must return
    // POST|yes|{"score": 3}. The last two check that an empty body works with GET and with POST.
    for (const CallCase& c : {CallCase{"POST", R"({"score": 3})"}, CallCase{"PUT", "name"}, CallCase{"GET", ""}, CallCase{"POST", ""}}) {
        SCOPED_TRACE(c.method + " " + c.body);
        FetchRequest request = Request(server.Url("/echo"));
        request.http = {c.method, {"X-Test: yes", "Content-Type: application/json"}, c.body};
        const FetchResult result = FetchNow(downloader, request);
        EXPECT_EQ(result.status, FetchStatus::Ok) << result.error;
        EXPECT_EQ(result.body, c.method + "|yes|" + c.body);
    }
    // A request that may not be redirected fails at the redirect instead of following it.
    FetchRequest moved = Request(server.Url("/echo/moved"));
    moved.http = {"POST", {"X-Test: secret"}, "{}"};
    moved.limits.maxRedirects = 0;
    const FetchResult refused = FetchNow(downloader, moved);
    EXPECT_EQ(refused.status, FetchStatus::NetworkError);
    // The status of the refused redirect is kept, so a caller can tell it from a connection that
    // never answered.
    EXPECT_EQ(refused.httpStatus, 302);
}

// Work in place of an address answers on the worker, in order with the fetches around it.
TEST(Downloader, AnAnswerMadeOnTheWorkerArrivesInOrderWithTheFetches)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    std::vector<std::string> arrived;
    // Shared ownership, because the lambda is copied along with the request and writes the id from
    // the worker thread.
    auto workerThread = std::make_shared<std::thread::id>();
    downloader.Fetch(Request(server.Url("/text")), [&](FetchResult& result) { arrived.push_back(result.body); });
    FetchRequest made;
    // This request has no url; the function supplies the whole result, including a failing status
    // that must reach the callback unchanged.
    made.answer = [workerThread] {
        *workerThread = std::this_thread::get_id();
        FetchResult result;
        result.status = FetchStatus::HttpError;
        result.httpStatus = 422;
        result.body = "made";
        return result;
    };
    downloader.Fetch(made, [&](FetchResult& result) { arrived.push_back(result.body + " " + std::to_string(result.httpStatus)); });
    downloader.Fetch(Request(server.Url("/path/last")), [&](FetchResult& result) { arrived.push_back(result.body); });
    ASSERT_TRUE(nettest::PollUntil([&] { return downloader.Poll(); }, [&] { return arrived.size() == 3; }));
    EXPECT_EQ(arrived, (std::vector<std::string>{"hello", "made 422", "/path/last"}));
    // Safe to read now: the callback for this answer has run, so the worker's write is over.
    EXPECT_NE(*workerThread, std::this_thread::get_id());
}

TEST(Downloader, CallsBackOnlyFromPollOnTheCallingThread)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    int calls = 0;
    std::thread::id callbackThread;
    downloader.Fetch(Request(server.Url("/text")), [&](FetchResult& result) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(result.body, "hello");
    });
    // The step passed here does not call Poll, so the fetch finishes without a chance to deliver
    // its result. Ready counts such finished fetches.
    ASSERT_TRUE(nettest::PollUntil([] { return 0; }, [&] { return downloader.Ready() == 1; }));
    EXPECT_EQ(calls, 0) << "finished work must wait for Poll()";
    // Poll returns how many callbacks it ran: 1 now, and 0 on the next call because the result has
    // been handed out.
    EXPECT_EQ(downloader.Poll(), 1u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(downloader.Poll(), 0u);
    EXPECT_EQ(calls, 1) << "one callback per fetch";
}

// The worker step sees a successful answer once, on the worker, and its
// changes reach the callback; a failed fetch skips it.
TEST(Downloader, WorkerStepRunsOnceOffTheMainThreadBeforeTheCallback)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    struct Steps {
        // Atomic because the worker increments it while the test thread may read it.
        std::atomic<int> runs{0};
        std::thread::id thread;
    };
    auto ok = std::make_shared<Steps>();
    auto failed = std::make_shared<Steps>();
    FetchRequest good = Request(server.Url("/text"));
    good.onWorker = [ok](FetchResult& result) {
        ok->thread = std::this_thread::get_id();
        ++ok->runs;
        result.body += " (worked on)";
    };
    FetchRequest missing = Request(server.Url("/missing"));
    missing.onWorker = [failed](FetchResult&) { ++failed->runs; };

    std::string body;
    // Starts at -1 to tell a callback that never ran from one that ran before the worker step,
    // which would store 0.
    int runsAtCallback = -1;
    downloader.Fetch(good, [&](FetchResult& result) {
        body = result.body;
        runsAtCallback = ok->runs;
    });
    // Starts as Ok, so the HttpError expected below can only come from the callback.
    FetchStatus missingStatus = FetchStatus::Ok;
    downloader.Fetch(missing, [&](FetchResult& result) { missingStatus = result.status; });
    ASSERT_TRUE(nettest::PollUntil([&] { return downloader.Poll(); }, [&] { return downloader.Pending() == 0; }));
    EXPECT_EQ(body, "hello (worked on)");
    EXPECT_EQ(runsAtCallback, 1);
    EXPECT_NE(ok->thread, std::this_thread::get_id());
    EXPECT_EQ(missingStatus, FetchStatus::HttpError);
    EXPECT_EQ(failed->runs, 0);
    // One more Poll after everything was delivered must not repeat the worker step.
    downloader.Poll();
    EXPECT_EQ(ok->runs, 1);
}

TEST(Downloader, CancelledFetchNeverCallsBack)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    bool cancelledCalled = false;
    bool otherCalled = false;
    const engine::FetchId id = downloader.Fetch(Request(server.Url("/text")), [&](FetchResult&) { cancelledCalled = true; });
    // Acts as a marker: results arrive in the order of the Fetch calls, so once this callback has
    // run, the cancelled one would have run already.
    downloader.Fetch(Request(server.Url("/text")), [&](FetchResult&) { otherCalled = true; });
    downloader.Cancel(id);
    ASSERT_TRUE(nettest::PollUntil([&] { return downloader.Poll(); }, [&] { return otherCalled; }));
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(downloader.Pending(), 0u);
}

TEST(Downloader, CallbackMayStartTheNextFetch)
{
    LocalHttpServer server;
    engine::Downloader downloader;
    std::string second;
    // The inner Fetch happens while Poll is still running the outer callback, so Poll must cope
    // with new work arriving during delivery. The inner callback sets the string that ends the
    // wait.
    downloader.Fetch(Request(server.Url("/text")), [&](FetchResult&) {
        downloader.Fetch(Request(server.Url("/redirect")), [&](FetchResult& result) { second = result.body; });
    });
    ASSERT_TRUE(nettest::PollUntil([&] { return downloader.Poll(); }, [&] { return !second.empty(); }));
    EXPECT_EQ(second, "hello");
}

TEST(Downloader, ShutdownDropsPendingFetchesAndAbortsTheRunningOne)
{
    LocalHttpServer server;
    int calls = 0;
    {
        engine::Downloader downloader;
        const FetchRequest slow = Request(server.Url("/slow?ms=5000"));
        for (int i = 0; i < 3; ++i)
            downloader.Fetch(slow, [&](FetchResult&) { ++calls; });
        // Let the worker start the first transfer before stopping it.
        ASSERT_TRUE(nettest::PollUntil([] { return 0; }, [&] { return server.Hits() >= 1; }));
        downloader.Shutdown();
        EXPECT_EQ(downloader.Poll(), 0u);
        EXPECT_EQ(downloader.Pending(), 0u);
        // After Shutdown a fetch is turned down with id 0 and its callback is dropped.
        EXPECT_EQ(downloader.Fetch(Request(server.Url("/text")), [&](FetchResult&) { ++calls; }), 0u);
        EXPECT_EQ(downloader.Poll(), 0u);
    }
    // Checked after the block, so that destroying the downloader is covered as well.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.Hits(), 1) << "queued fetches must not start after shutdown";
}

TEST(Downloader, ReadsLocalFilesOnlyInsideTheAllowedFolders)
{
    const std::string folder = nettest::ScratchFolder("allowed");
    const std::string outside = nettest::ScratchFolder("outside");
    nettest::WriteFile(folder + "/a.txt", "inside");
    nettest::WriteFile(outside + "/b.txt", "secret");
    engine::Downloader downloader;

    FetchRequest request = Request("file://" + folder + "/a.txt");
    request.localFolders = {folder};
    EXPECT_EQ(FetchNow(downloader, request).body, "inside");
    // The text still begins with the allowed folder, but ".." leads out of it, so comparing
    // prefixes would not be enough.
    request.url = folder + "/../outside/b.txt";
    EXPECT_EQ(FetchNow(downloader, request).status, FetchStatus::Refused);
}

TEST(Downloader, SavesASuccessfulAnswerThroughATemporaryFile)
{
    LocalHttpServer server;
    const std::string folder = nettest::ScratchFolder();
    engine::Downloader downloader;
    FetchRequest request = Request(server.Url("/big?n=5000"));
    request.saveFolder = folder;
    request.saveName = "data.bin";
    ASSERT_TRUE(FetchNow(downloader, request).Ok());
    EXPECT_EQ(nettest::ReadFile(folder + "/data.bin"), std::string(5000, 'x'));
    int files = 0;
    // Counts what is left in the folder; data.bin must be the only entry.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file may stay behind";
}

TEST(Downloader, FailedAnswersLeaveTheSavedFileAlone)
{
    LocalHttpServer server;
    const std::string folder = nettest::ScratchFolder();
    nettest::WriteFile(folder + "/data.bin", "old");
    engine::Downloader downloader;
    // This 404 comes with a body, "no such page", which must not replace the old content.
    FetchRequest request = Request(server.Url("/missing"));
    request.saveFolder = folder;
    request.saveName = "data.bin";
    EXPECT_EQ(FetchNow(downloader, request).status, FetchStatus::HttpError);
    EXPECT_EQ(nettest::ReadFile(folder + "/data.bin"), "old");
}

TEST(Downloader, RefusesAnUnsafeSaveNameBeforeAnyTransfer)
{
    LocalHttpServer server;
    const std::string folder = nettest::ScratchFolder("data");
    engine::Downloader downloader;
    FetchRequest request = Request(server.Url("/text"));
    request.saveFolder = folder;
    request.saveName = "../escaped.txt";
    EXPECT_EQ(FetchNow(downloader, request).status, FetchStatus::Refused);
    // No hits means the name was rejected before a request reached the server.
    EXPECT_EQ(server.Hits(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/../escaped.txt"));
}

} // namespace

TEST(Downloader, WaitUntilIdleReturnsOnceQueuedFetchesHaveFinished)
{
    nettest::LocalHttpServer server;
    engine::Downloader downloader;
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        downloader.Fetch(Request(server.Url("/slow?ms=20")), [&](engine::FetchResult&) { ++calls; });
    // Waiting does not deliver: the three results stay ready until Poll runs their callbacks. The
    // 5 seconds are only an upper limit for three answers of 20 ms.
    EXPECT_TRUE(downloader.WaitUntilIdle(std::chrono::seconds(5)));
    EXPECT_EQ(downloader.Ready(), 3u);
    EXPECT_EQ(downloader.Poll(), 3u);
    EXPECT_EQ(calls, 3);

    // This fetch needs 2000 ms against a wait of 30 ms, so it is still unfinished when the wait
    // gives up and the downloader is destroyed.
    downloader.Fetch(Request(server.Url("/slow?ms=2000")), [](engine::FetchResult&) {});
    EXPECT_FALSE(downloader.WaitUntilIdle(std::chrono::milliseconds(30))) << "the cap ends the wait";
}
