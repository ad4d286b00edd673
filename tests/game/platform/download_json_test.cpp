/*
 * Runs the downloader against a local HTTP server and scratch folders, for plain text, for files
 * saved to the data folder and for pictures. Transfers and decoding happen away from the main
 * thread; finished results wait until Poll or Update runs their callbacks on the thread that calls
 * it. Failures still call back, with the empty text or a null texture, and leave a log line with
 * the reason. The last tests cover quitting, the stepped clock, where one Update must deliver what
 * was started before it, and the separate lane for services.
 */
#include "game/platform/DownloadJson.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/net/support/LocalHttpServer.h"
#include "engine/net/support/NetTestUtils.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "game/platform/AppFolders.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using nettest::LocalHttpServer;

// A run with its two folders under the test's scratch folder, the local
// server, and short limits so the failing cases end quickly.
class DownloadJsonTest : public testing::Test {
protected:
    DownloadJsonTest()
    {
        // The folders must exist before a test writes into them. This call creates the assets
        // folder along with imgs.
        fs::create_directories(m_assets + "/imgs");
        fs::create_directories(m_data);
        // With 200 ms in total, an answer that takes 2000 ms fails quickly. The cap of 10000 bytes
        // lets a test go over it by a single byte.
        m_downloads.SetLimits({.connectTimeoutMs = 200, .totalTimeoutMs = 200, .maxBytes = 10000, .maxRedirects = 5});
    }

    // Starts a fetch and polls until its callback has run. Without a name it returns the body;
    // with a name the body goes to that file and the answer is "11". A failed fetch returns the
    // empty text.
    std::string Text(const std::string& url, const std::string& name = "")
    {
        // Optional, because the empty text is a real answer and must be told apart from no
        // callback at all.
        std::optional<std::string> got;
        m_downloads.DownJson(url, [&](const std::string& text) { got = text; }, name);
        EXPECT_TRUE(nettest::PollUntil([&] { return m_downloads.Poll(); }, [&] { return got.has_value(); }));
        return got.value_or("<no callback>");
    }

    // The same for a picture, with null as the answer of a failed fetch.
    std::unique_ptr<engine::Texture> Picture(const std::string& url)
    {
        std::unique_ptr<engine::Texture> got;
        // Needed beside `got`, since a null texture may mean either a failure or that nothing has
        // come back yet.
        bool arrived = false;
        m_downloads.DownImg(url, [&](std::unique_ptr<engine::Texture> texture) {
            got = std::move(texture);
            arrived = true;
        });
        EXPECT_TRUE(nettest::PollUntil([&] { return m_downloads.Poll(); }, [&] { return arrived; }));
        return got;
    }

    // Members are built from top to bottom, and the order matters: the paths below derive from
    // m_root, and m_folders is made from the finished paths. The server outlives the downloader,
    // because destruction goes the other way.
    LocalHttpServer m_server;
    std::string m_root = nettest::ScratchFolder();
    std::string m_assets = m_root + "/assets";
    std::string m_data = m_root + "/data";
    AppFolders m_folders{m_assets, m_data};
    DownloadJson m_downloads;
    // Capturing begins here, after the downloader is built, so tests that expect an empty log see
    // the lines of their own fetches.
    engine::LogCapture m_log;
};

TEST_F(DownloadJsonTest, IsTheRunsInstanceWhileItLives)
{
    EXPECT_EQ(DownloadJson::Current(), &m_downloads);
    {
        // A second instance takes over while it lives and gives the place back when it is
        // destroyed.
        DownloadJson newer;
        EXPECT_EQ(DownloadJson::Current(), &newer);
    }
    EXPECT_EQ(DownloadJson::Current(), &m_downloads);
}

struct TextCase {
    // Becomes part of the test's name, so GoogleTest allows only letters, digits and underscores.
    const char* name;
    std::string path; // on the local server unless it has a scheme
    std::string answer;
    std::string logFragment; // empty: no log line
};

// Joins the fixture with the table of cases, so that a case gets its own server, folders and
// downloader.
class TextFetch : public DownloadJsonTest, public testing::WithParamInterface<TextCase> {};

TEST_P(TextFetch, AnswersTheBodyOrTheEmptyText)
{
    const TextCase& c = GetParam();
    // A path with a leading slash gets the server's address in front. Other texts go through
    // unchanged, so "no address" reaches the downloader as it is. The path must not be empty,
    // because front() needs a first character.
    const std::string url = c.path.find("://") == std::string::npos && c.path.front() == '/' ? m_server.Url(c.path) : c.path;
    EXPECT_EQ(Text(url), c.answer);
    // A success must be silent. A failure has to name both the address and the reason.
    if (c.logFragment.empty()) {
        EXPECT_TRUE(m_log.Lines().empty());
    } else {
        EXPECT_TRUE(m_log.Contains("download failed: " + url)) << c.logFragment;
        EXPECT_TRUE(m_log.Contains(c.logFragment)) << c.logFragment;
    }
}

// The size case asks for 10001 bytes, one over the cap, and the slow case waits ten times the time
// limit. The escaped case answers with the path the server received, where the space has become
// %20.
INSTANTIATE_TEST_SUITE_P(Outcomes, TextFetch,
    testing::Values(
        TextCase{"success", "/text", "hello", ""},
        TextCase{"escaped_on_the_way", "/path/a b", "/path/a%20b", ""},
        TextCase{"after_a_redirect", "/redirect", "hello", ""},
        TextCase{"http_error", "/missing", "", "HTTP 404"},
        TextCase{"timeout", "/slow?ms=2000", "", "timed out"},
        TextCase{"over_the_size_cap", "/big?n=10001", "", "too large"},
        TextCase{"unreachable_host", "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/", "", "network error"},
        TextCase{"not_an_address", "no address", "", "bad address"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadJsonTest, FileFetchSavesUnderThePersistentFolderAndAnswers11)
{
    // The answer "11" stands for a saved file; the body itself is found on disk.
    EXPECT_EQ(Text(m_server.Url("/big?n=3000"), "blob.bin"), "11");
    EXPECT_EQ(nettest::ReadFile(m_data + "/blob.bin"), std::string(3000, 'x'));
    // The same name again with a shorter body. The file must shrink from 3000 bytes to 5, which it
    // would not if the new body were appended or written over the start.
    EXPECT_EQ(Text(m_server.Url("/text"), "blob.bin"), "11");
    EXPECT_EQ(nettest::ReadFile(m_data + "/blob.bin"), "hello");
    // Lists the whole folder, so that a leftover under another name is noticed.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_data))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"blob.bin"}) << "the temporary file must be renamed away";
    // A saved file reads back through its "file://" address.
    EXPECT_EQ(Text("file://" + m_data + "/blob.bin"), "hello");
}

TEST_F(DownloadJsonTest, FileFetchOfAnErrorAnswerKeepsTheOldFile)
{
    // The old file is there first. Neither an error answer nor a timeout may empty it or replace
    // it.
    nettest::WriteFile(m_data + "/list.json", "[1]");
    EXPECT_EQ(Text(m_server.Url("/missing"), "list.json"), "");
    EXPECT_EQ(Text(m_server.Url("/slow?ms=2000"), "list.json"), "");
    EXPECT_EQ(nettest::ReadFile(m_data + "/list.json"), "[1]");
    EXPECT_TRUE(m_log.Contains("HTTP 404"));
}

TEST_F(DownloadJsonTest, FileFetchRefusesNamesThatLeaveTheFolder)
{
    // A step up to the parent, the parent itself, a subfolder and an absolute path: four ways out
    // of the flat data folder.
    for (const std::string& name : std::vector<std::string>{"../escaped.txt", "..", "sub/file.txt", m_root + "/absolute.txt"}) {
        // Cleared so that a name cannot pass on the log line of the one before it.
        m_log.Clear();
        EXPECT_EQ(Text(m_server.Url("/text"), name), "") << name;
        EXPECT_TRUE(m_log.Contains("unsafe file name")) << name;
    }
    EXPECT_EQ(m_server.Hits(), 0) << "a refused name must not even start the transfer";
    // The answers alone do not show where bytes went, so the three places a file could have landed
    // in are checked too.
    EXPECT_FALSE(fs::exists(m_root + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(m_root + "/absolute.txt"));
    EXPECT_FALSE(fs::exists(m_data + "/sub"));
}

TEST_F(DownloadJsonTest, FileFetchFailsWithoutAPersistentFolder)
{
    // This object is not handed to the downloader. Being alive is enough to make it the folders in
    // use, in place of the fixture's own.
    AppFolders noData(m_assets, "");
    EXPECT_EQ(Text(m_server.Url("/text"), "blob.bin"), "");
    EXPECT_TRUE(m_log.Contains("no folder"));
}

// Reads one pixel as red, green, blue and alpha. It expects 4 bytes per pixel in that order and a
// position inside the picture.
std::array<Uint8, 4> PixelAt(const engine::Texture& texture, int x, int y)
{
    const SDL_Surface* surface = texture.Surface();
    // Rows are found by the pitch, as SDL may pad them beyond width times 4.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
}

TEST_F(DownloadJsonTest, PictureFromTheServerIsDecoded)
{
    const std::unique_ptr<engine::Texture> texture = Picture(m_server.Url("/picture.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), nettest::PictureWidth);
    EXPECT_EQ(texture->Height(), nettest::PictureHeight);
    // Red at the left edge and blue at the right one: swapped colour channels would fail both
    // checks.
    EXPECT_EQ(PixelAt(*texture, 0, 0), (std::array<Uint8, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*texture, nettest::PictureWidth - 1, 2), (std::array<Uint8, 4>{0, 0, 255, 255}));
}

TEST_F(DownloadJsonTest, PicturesFromTheGamesOwnFolders)
{
    // PNG bytes under a .jpg name, so the picture must be recognised by its content and not by its
    // ending.
    nettest::WriteFile(m_assets + "/imgs/7.jpg", m_server.Png());
    EXPECT_NE(Picture(m_assets + "/imgs/7.jpg"), nullptr);
    EXPECT_NE(Picture("file://" + m_assets + "/imgs/7.jpg"), nullptr);
    // An icon saved by a file fetch shows through its "file://" address.
    ASSERT_EQ(Text(m_server.Url("/picture.png"), "12_s.png"), "11");
    // The data folder counts as one of the game's own folders, along with the packaged imgs.
    EXPECT_NE(Picture("file://" + m_data + "/12_s.png"), nullptr);
    EXPECT_TRUE(m_log.Lines().empty());
}

// Decoding happens on the download worker; the line about bytes that are not
// a picture is still written on the main thread, with SDL's reason.
TEST_F(DownloadJsonTest, ANonPictureIsLoggedWithItsAddressAndReason)
{
    nettest::WriteFile(m_assets + "/imgs/8.jpg", "not a picture at all");
    // The same bad content over HTTP and from a packaged file, because both ways must end in the
    // same single log line.
    for (const std::string& url : {m_server.Url("/bad.png"), m_assets + "/imgs/8.jpg"}) {
        m_log.Clear();
        EXPECT_EQ(Picture(url), nullptr) << url;
        ASSERT_EQ(m_log.Lines().size(), 1u) << url;
        const std::string& line = m_log.Lines()[0];
        const std::string start = "download is not a picture: " + url + " (";
        // rfind from position 0 finds the text only at the very start, so this checks the
        // beginning of the line.
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        // The line is `start`, the reason and a closing bracket. With no reason it would be
        // exactly one character longer than `start`.
        EXPECT_GT(line.size(), start.size() + 1) << "the reason is missing: " << line;
        EXPECT_EQ(line.back(), ')') << line;
    }
}

struct PictureFailure {
    const char* name;
    std::string address; // "$server" and "$root" are filled in
    std::string logFragment;
};

class PictureFailures : public DownloadJsonTest, public testing::WithParamInterface<PictureFailure> {};

TEST_P(PictureFailures, CallBackWithNoPictureAndALogLine)
{
    // A real picture, so that a refusal comes from where it lies and not from what it holds.
    nettest::WriteFile(m_root + "/outside.png", m_server.Png());
    std::string address = GetParam().address;
    // The server's port and the scratch folder are not known when the cases are registered, so the
    // placeholders are filled in here. One occurrence of a key is replaced, and a key that is
    // absent is skipped.
    for (const auto& [key, value] : {std::pair{std::string("$server"), m_server.Url("")}, {std::string("$root"), m_root}})
        if (auto at = address.find(key); at != std::string::npos)
            address.replace(at, key.size(), value);
    EXPECT_EQ(Picture(address), nullptr);
    EXPECT_TRUE(m_log.Contains(GetParam().logFragment)) << GetParam().logFragment;
}

// A missing file inside imgs is "not found", while one outside the folders is "refused". The
// climbing path begins with the allowed folder but leads to outside.png, so comparing the start of
// the text would not be enough to refuse it.
INSTANTIATE_TEST_SUITE_P(Outcomes, PictureFailures,
    testing::Values(
        PictureFailure{"bad_picture", "$server/bad.png", "download is not a picture"},
        PictureFailure{"http_error", "$server/missing", "HTTP 404"},
        PictureFailure{"timeout", "$server/slow?ms=2000", "timed out"},
        PictureFailure{"missing_packaged_picture", "$root/assets/imgs/99.jpg", "not found"},
        PictureFailure{"outside_the_game_folders", "$root/outside.png", "refused"},
        PictureFailure{"climbing_out_of_imgs", "$root/assets/imgs/../../outside.png", "refused"},
        PictureFailure{"not_an_address", "http://", "bad address"}),
    [](const testing::TestParamInfo<PictureFailure>& info) { return std::string(info.param.name); });

TEST_F(DownloadJsonTest, CallbacksRunOnlyFromTheFramesPoll)
{
    int calls = 0;
    // Remembers where the callback ran, to compare it with the test's own thread at the end.
    std::thread::id callbackThread;
    m_downloads.DownJson(m_server.Url("/text"), [&](const std::string&) {
        ++calls;
        callbackThread = std::this_thread::get_id();
    });
    m_downloads.DownImg("not an address", [&](std::unique_ptr<engine::Texture>) { ++calls; });
    EXPECT_EQ(calls, 0) << "not even a refused address calls back at once";
    // Both are finished and waiting; only the frame's poll may call them back.
    ASSERT_TRUE(nettest::PollUntil([] { return 0; }, [&] { return m_downloads.Ready() == 2; }));
    // One request reached the server; the refused address was turned away before any transfer.
    EXPECT_EQ(m_server.Hits(), 1);
    EXPECT_EQ(calls, 0);
    // Uses Update, the component's frame method, where the helpers above call Poll. The 0 returned
    // is just what the step function has to hand back.
    ASSERT_TRUE(nettest::PollUntil([&] {
        m_downloads.Update(0.016f);
        return 0;
    }, [&] { return calls == 2; }));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST_F(DownloadJsonTest, NoCallbackAfterQuit)
{
    int calls = 0;
    // One fetch is still on its way when the quit comes, and the next may already be finished.
    // Neither may call back.
    m_downloads.DownJson(m_server.Url("/slow?ms=5000"), [&](const std::string&) { ++calls; });
    m_downloads.DownJson(m_server.Url("/text"), [&](const std::string&) { ++calls; });
    m_downloads.OnQuit();
    m_downloads.Update(0.016f);
    // After quitting a new fetch is turned down: the id is 0 and its callback is dropped too.
    EXPECT_EQ(m_downloads.DownJson(m_server.Url("/text"), [&](const std::string&) { ++calls; }), 0u);
    m_downloads.Update(0.016f);
    EXPECT_EQ(calls, 0);
}

} // namespace

namespace {

// A run whose clock only moves when told to, as headless and in tests.
struct SteppedRun {
    // The runtime comes last because it is built from the four members above it.
    engine::SteppedClock clock;
    engine::Random random { 1 };
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime { clock, random, store, resources };
};

// When the run's clock is stepped (headless, tests), a fetch started in one
// frame lands in the next frame's update, however slow the worker is.
TEST_F(DownloadJsonTest, WithASteppedClockAFetchLandsInTheNextFrame)
{
    // The downloader is not given this run. That the runtime exists is enough for it to find the
    // stepped clock.
    SteppedRun run;
    nettest::WriteFile(m_assets + "/imgs/7.jpg", m_server.Png());
    for (int frame = 0; frame < 5; ++frame) {
        bool arrived = false;
        m_downloads.DownImg(m_assets + "/imgs/7.jpg", [&](std::unique_ptr<engine::Texture> texture) {
            // True only for a decoded picture, so a failed fetch that calls back does not pass.
            arrived = texture != nullptr;
        });
        // Keeps a transfer of 30 ms going when Update is called, so the frame cannot pass just
        // because the worker was quick.
        m_downloads.DownJson(m_server.Url("/slow?ms=30"), [&](const std::string&) {});
        // One call and no polling loop: Update itself has to wait for the fetches started in this
        // frame.
        m_downloads.Update(0.016f);
        EXPECT_TRUE(arrived) << "fetch of frame " << frame;
    }
}

} // namespace

namespace {

// A service that accepted the request and never answers holds up neither the
// game's own fetches nor a stepped frame: it has its own lane.
TEST_F(DownloadJsonTest, AStalledServiceHoldsUpNoPictureAndNoSteppedFrame)
{
    SteppedRun run;
    std::string answer = "<none>";
    // Goes through ServiceText and not DownJson. An ordinary fetch this slow would make the
    // stepped Update below wait for it.
    m_downloads.ServiceText(m_server.Url("/slow?ms=60000"), [&](const std::string& text) { answer = text; });
    nettest::WriteFile(m_assets + "/imgs/7.jpg", m_server.Png());
    for (int frame = 0; frame < 3; ++frame) {
        // Reset per frame, so that an earlier picture cannot stand in for a late one.
        bool arrived = false;
        m_downloads.DownImg(m_assets + "/imgs/7.jpg", [&](std::unique_ptr<engine::Texture> texture) {
            arrived = texture != nullptr;
        });
        m_downloads.Update(0.016f);
        EXPECT_TRUE(arrived) << "the picture of frame " << frame;
    }
    EXPECT_EQ(answer, "<none>") << "the service has not answered";
    // The request is still open and counted, so it was left waiting and not given up to let the
    // frames through.
    EXPECT_EQ(m_downloads.ServicesPending(), 1u);
}

} // namespace
