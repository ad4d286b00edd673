/*
 * Follows an ImageFile from Prefetch, which hands its decode to a worker, to Get, which returns
 * the texture whether the worker has finished or not even begun. The fixture writes its pictures
 * to a scratch folder and gives Resources a pool with a single worker. A test holds the gate to
 * keep a decode queued, and drains it where the worker must be done before the next check.
 * Unloading, failing files and the loss of the image itself are tried at these same stages.
 */
#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "engine/res/ImageFile.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/core/support/WorkerGate.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A colour ramp, so a decode that lost or moved pixels shows.
std::unique_ptr<Texture> Ramp(int w, int h)
{
    auto texture = Texture::Create(w, h);
    SDL_Surface* surface = texture->Surface();
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            // The cast wraps past 255: x = 37 gives 259, which is stored as 3.
            row[x * 4 + 0] = static_cast<std::uint8_t>(x * 7);
            row[x * 4 + 1] = static_cast<std::uint8_t>(y * 5);
            row[x * 4 + 2] = static_cast<std::uint8_t>((x + y) * 3);
            row[x * 4 + 3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    return texture;
}

bool SamePixels(const Texture& a, const Texture& b)
{
    // Compared first, because the loop below reads b's rows using a's size.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.Surface()->pixels) + y * a.Surface()->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.Surface()->pixels) + y * b.Surface()->pitch;
        // Row by row, so padding at the end of a row does not count. All four channels must match
        // exactly, alpha included.
        if (std::memcmp(rowA, rowB, static_cast<size_t>(a.Width()) * 4) != 0)
            return false;
    }
    return true;
}

// Images in a temporary root; decodes run on a pool of one worker that a
// gate task can hold back, so a test knows a decode is still in flight.
class ImagePrefetchTest : public ::testing::Test {
protected:
    ImagePrefetchTest()
    {
        // The counter separates the tests of one process and the process id separates runs side by
        // side, so no test removes another's folder.
        static std::atomic<int> counter { 0 };
        m_dir = fs::temp_directory_path()
              / ("image_prefetch_" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1)));
        fs::create_directories(m_dir / "art");
        auto ramp = Ramp(40, 30);
        IMG_SavePNG(ramp->Surface(), (m_dir / "art/ramp.png").string().c_str());
        IMG_SaveJPG(ramp->Surface(), (m_dir / "art/ramp.jpg").string().c_str(), 90);
        // This file is found but cannot be decoded, which is a different failure from a missing
        // one.
        std::ofstream(m_dir / "art/broken.png", std::ios::binary) << "not a picture";
        m_resources = std::make_unique<Resources>(std::vector<std::string> { m_dir.string() });
        m_resources->SetWorkers(&m_pool);
    }
    ~ImagePrefetchTest() override
    {
        // A worker still held would never finish, so the gate opens before the drain, and the
        // folder goes only after the decodes that may read from it.
        m_gate.Open();
        m_gate.Drain();
        // With an error code remove_all reports a failure without throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    fs::path m_dir;
    TaskPool m_pool { 1 };
    WorkerGate m_gate { m_pool }; // after the pool: opened before the pool joins
    // Declared last and so destroyed first, while the pool it was given a pointer to still exists.
    std::unique_ptr<Resources> m_resources;
};

TEST_F(ImagePrefetchTest, APrefetchedImageHasThePixelsOfAPlainDecode)
{
    // JPEG loses detail, so the result is compared with a decode of the same file made without
    // workers, not with the ramp itself.
    Resources plain({ m_dir.string() });
    for (const char* path : { "art/ramp.png", "art/ramp.jpg" }) {
        std::shared_ptr<ImageFile> image = m_resources->Image(path);
        image->Prefetch();
        // Nothing holds the worker here, so it may be done already; Decoding stays true until Get
        // takes the result.
        EXPECT_TRUE(image->Decoding()) << path;
        Texture* prefetched = image->Get();
        std::shared_ptr<ImageFile> inPlace = plain.Image(path);
        Texture* decodedInPlace = inPlace->Get();
        ASSERT_NE(prefetched, nullptr) << path;
        ASSERT_NE(decodedInPlace, nullptr) << path;
        EXPECT_TRUE(SamePixels(*prefetched, *decodedInPlace)) << path;
        EXPECT_FALSE(image->Decoding()) << path;
        EXPECT_TRUE(image->Loaded()) << path;
    }
}

TEST_F(ImagePrefetchTest, WithoutWorkersPrefetchLeavesTheDecodeToGet)
{
    Resources plain({ m_dir.string() });
    std::shared_ptr<ImageFile> image = plain.Image("art/ramp.png");
    image->Prefetch();
    // No pool was set on these Resources, so Prefetch starts nothing and Get does the whole
    // decode.
    EXPECT_FALSE(image->Decoding());
    EXPECT_FALSE(image->Loaded());
    EXPECT_NE(image->Get(), nullptr);
}

// The gate keeps the one worker busy, so the decode has not started when Get
// needs it: Get decodes it itself rather than waiting for a worker.
TEST_F(ImagePrefetchTest, GetTakesADecodeQueuedBehindABusyWorker)
{
    m_gate.Hold();
    std::shared_ptr<ImageFile> image = m_resources->Image("art/ramp.png");
    image->Prefetch();
    EXPECT_TRUE(image->Decoding());
    Texture* texture = image->Get();
    ASSERT_NE(texture, nullptr) << "taken while the worker is still held";
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->Height(), 30);
    EXPECT_FALSE(image->Decoding());
}

TEST_F(ImagePrefetchTest, GetTakesADecodeAWorkerFinished)
{
    std::shared_ptr<ImageFile> image = m_resources->Image("art/ramp.png");
    image->Prefetch();
    // Waits for the worker, so Get finds a finished result here and not a queued one.
    m_gate.Drain();
    Texture* texture = image->Get();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_TRUE(image->Loaded());
}

TEST_F(ImagePrefetchTest, AskingAgainKeepsTheOneDecode)
{
    std::shared_ptr<ImageFile> image = m_resources->Image("art/ramp.png");
    image->Prefetch();
    m_resources->Image("art/ramp.png")->Prefetch();
    Texture* texture = image->Get();
    ASSERT_NE(texture, nullptr);
    image->Prefetch();
    EXPECT_FALSE(image->Decoding()) << "a decoded image is not decoded again";
    // Callers keep the raw pointer, so a later Prefetch must not replace the texture behind it.
    EXPECT_EQ(image->Get(), texture) << "textures handed out stay valid";
}

TEST_F(ImagePrefetchTest, FailuresAreLoggedOnceWhenTheResultIsTaken)
{
    LogCapture log;
    std::shared_ptr<ImageFile> missing = m_resources->Image("art/none.png");
    missing->Prefetch();
    EXPECT_FALSE(missing->Decoding()) << "nothing to decode";
    EXPECT_EQ(missing->Get(), nullptr);
    EXPECT_FALSE(missing->Found());

    std::shared_ptr<ImageFile> broken = m_resources->Image("art/broken.png");
    broken->Prefetch();
    // Two prefetches and, further down, two Gets must still add up to one log line.
    broken->Prefetch();
    m_gate.Drain();
    EXPECT_TRUE(log.Lines().empty()) << "the worker logs nothing itself";
    EXPECT_EQ(broken->Get(), nullptr);
    EXPECT_EQ(broken->Get(), nullptr);
    EXPECT_TRUE(broken->Found());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("image load failed: " + (m_dir / "art/broken.png").string() + " ("));
    // SDL keeps its error text per thread, so the thread calling Get cannot ask for the worker's.
    // Empty brackets would mean the text was lost on the way.
    EXPECT_FALSE(log.Contains("()")) << "SDL's reason is carried back from the worker";
}

TEST_F(ImagePrefetchTest, UnloadDuringADecodeLeavesTheImageDecodableAgain)
{
    m_gate.Hold();
    std::shared_ptr<ImageFile> image = m_resources->Image("art/ramp.png");
    image->Prefetch();
    // The decode is still queued behind the gate. Once the gate opens, its result must not reach
    // the image.
    image->Unload();
    EXPECT_FALSE(image->Decoding());
    EXPECT_FALSE(image->Loaded());
    m_gate.Open();
    m_gate.Drain();
    EXPECT_FALSE(image->Loaded()) << "the dropped decode does not come back";

    image->Prefetch();
    EXPECT_TRUE(image->Decoding()) << "a new prefetch starts a new decode";
    ASSERT_NE(image->Get(), nullptr);
    image->Unload();
    ASSERT_NE(image->Get(), nullptr) << "decoded in place after an unload";
}

TEST_F(ImagePrefetchTest, TheImageAndItsResourcesMayGoWhileTheDecodeRuns)
{
    // A sanitizer build checks that nothing freed is written and nothing leaks.
    m_gate.Hold();
    std::shared_ptr<ImageFile> image = m_resources->Image("art/ramp.jpg");
    image->Prefetch();
    ASSERT_TRUE(image->Decoding());
    // Observes the image without owning it, so it expires as soon as the last real owner is gone.
    std::weak_ptr<ImageFile> watch = image;
    image.reset();
    m_resources.reset();
    EXPECT_TRUE(watch.expired()) << "the decode does not keep its image alive";
    // Only now can the worker reach the decode, after both the image and its Resources are
    // destroyed.
    m_gate.Open();
    m_gate.Drain();
}

} // namespace
