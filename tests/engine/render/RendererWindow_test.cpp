#include "engine/render/Renderer.h"

#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

// The window path draws through an off-screen frame; SDL's dummy video driver
// gives a real window and renderer without a display.
class DummyVideo : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 600, 800, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        renderer.reset();
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(DummyVideo, WindowFramesCanBeReadBackAfterTheyAreShown)
{
    renderer = Renderer::CreateForWindow(window);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->IsHeadless());

    DrawList list;
    list.clearColor = { 10, 20, 30, 255 };
    DrawItem rect;
    rect.kind = DrawItem::Kind::Rect;
    rect.dest = { 0, 0, 720, 1280 };
    rect.color = { 200, 100, 50, 255 };
    list.items.push_back(rect);
    renderer->Draw(list);

    auto frame = renderer->ReadFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 600);
    const auto* pixels = static_cast<const std::uint8_t*>(frame->Surface()->pixels);
    auto at = [&](int x, int y) { return pixels + y * frame->Surface()->pitch + x * 4; };
    EXPECT_EQ(at(300, 400)[0], 200); // design area
    EXPECT_EQ(at(300, 400)[1], 100);
    EXPECT_EQ(at(20, 400)[0], 10);   // letterbox
    EXPECT_EQ(at(20, 400)[2], 30);

    Vec2 design = renderer->WindowToDesign({ 75, 0 });
    EXPECT_FLOAT_EQ(design.x, 0.0f);
}

// Asked for software, the window is drawn by SDL's own renderer, which draws
// the same frames as the GPU one.
TEST_F(DummyVideo, ASoftwareWindowIsDrawnBySdlsOwnRenderer)
{
    renderer = Renderer::CreateForWindow(window, WindowDrawing::Software);
    ASSERT_NE(renderer, nullptr);
    SDL_RendererInfo info {};
    ASSERT_EQ(SDL_GetRendererInfo(renderer->Native(), &info), 0);
    EXPECT_STREQ(info.name, "software");

    DrawList list;
    list.clearColor = { 10, 20, 30, 255 };
    renderer->Draw(list);
    auto frame = renderer->ReadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<const std::uint8_t*>(frame->Surface()->pixels)[2], 30);
}

// The window's own pixels after a frame (the dummy driver's window surface).
std::unique_ptr<Texture> Shown(Renderer& renderer, int width, int height)
{
    std::unique_ptr<Texture> shown = Texture::Create(width, height);
    SDL_RenderReadPixels(renderer.Native(), nullptr, SDL_PIXELFORMAT_RGBA32, shown->Surface()->pixels,
                         shown->Surface()->pitch);
    return shown;
}

// The same colours everywhere (a window's own pixels carry no alpha).
bool SamePixels(const Texture& a, const Texture& b)
{
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.Surface()->pixels) + y * a.Surface()->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.Surface()->pixels) + y * b.Surface()->pitch;
        for (int x = 0; x < a.Width(); ++x) {
            if (std::memcmp(rowA + x * 4, rowB + x * 4, 3) != 0)
                return false;
        }
    }
    return true;
}

// A board of half-transparent tiles under a hand that moves every frame.
struct MovingHand {
    std::unique_ptr<Texture> tile = Texture::Create(64, 64);
    std::unique_ptr<Texture> hand = Texture::Create(40, 40);
    MovingHand()
    {
        SDL_FillRect(tile->Surface(), nullptr, SDL_MapRGBA(tile->Surface()->format, 40, 160, 90, 160));
        SDL_FillRect(hand->Surface(), nullptr, SDL_MapRGBA(hand->Surface()->format, 250, 210, 170, 255));
    }
    DrawList Frame(int step) const
    {
        DrawList list;
        list.clearColor = { 255, 222, 178, 255 };
        for (int i = 0; i < 12; ++i) {
            DrawItem item;
            item.texture = tile.get();
            item.dest = { 40.0f + (i % 4) * 160.0f, 200.0f + (i / 4) * 200.0f, 150, 150 };
            item.rotationDegrees = i * 7.0f;
            list.items.push_back(item);
        }
        DrawItem hand;
        hand.texture = this->hand.get();
        hand.dest = { 100.0f + step * 23.0f, 500.0f + step * 11.0f, 80, 80 };
        list.items.push_back(hand);
        return list;
    }
};

// Where only the hand moves, the board is drawn once and kept: later frames
// copy it and draw the hand, and show exactly what drawing every item shows.
TEST_F(DummyVideo, AStillBoardIsKeptWhileTheHandMovesAndLooksTheSame)
{
    renderer = Renderer::CreateForWindow(window);
    ASSERT_NE(renderer, nullptr);
    MovingHand scene;
    std::vector<std::size_t> kept;
    for (int step = 0; step < 6; ++step) {
        renderer->Draw(scene.Frame(step));
        kept.push_back(renderer->StillItemsLastFrame());
        std::unique_ptr<Texture> shown = Shown(*renderer, 600, 800);
        std::unique_ptr<Texture> everything = renderer->ReadFrame(); // every item drawn again off screen
        ASSERT_NE(everything, nullptr);
        EXPECT_TRUE(SamePixels(*shown, *everything)) << "frame " << step;
    }
    // Kept once the board had stayed the same over two frames while the hand moved.
    EXPECT_EQ(kept, (std::vector<std::size_t> { 0, 0, 12, 12, 12, 12 }));

    // A tile changes: the board is drawn whole until it has settled again.
    SDL_FillRect(scene.tile->Surface(), nullptr, SDL_MapRGBA(scene.tile->Surface()->format, 200, 40, 40, 200));
    scene.tile->MarkChanged();
    renderer->Draw(scene.Frame(6));
    EXPECT_EQ(renderer->StillItemsLastFrame(), 0u);
    std::unique_ptr<Texture> shown = Shown(*renderer, 600, 800);
    EXPECT_TRUE(SamePixels(*shown, *renderer->ReadFrame()));
}

// A window keeps the GPU's copy of what it drew; the CPU copy goes when its owner allows it.
TEST_F(DummyVideo, DrawnPicturesLeaveTheirCpuCopyOnlyWhenAllowed)
{
    renderer = Renderer::CreateForWindow(window);
    ASSERT_NE(renderer, nullptr);
    std::unique_ptr<Texture> art = Texture::Create(32, 32);
    std::unique_ptr<Texture> kept = Texture::Create(32, 32);
    art->AllowPixelRelease();
    DrawList list;
    for (Texture* texture : { art.get(), kept.get() }) {
        DrawItem item;
        item.texture = texture;
        item.dest = { 0, 0, 100, 100 };
        list.items.push_back(item);
    }
    renderer->Draw(list);
    EXPECT_EQ(art->Surface(), nullptr);
    EXPECT_EQ(art->Width(), 32) << "the size stays known";
    EXPECT_NE(kept->Surface(), nullptr);
    renderer->Draw(list); // drawn again from the GPU's copy
    EXPECT_NE(renderer->ReadFrame(), nullptr);
}

} // namespace
} // namespace engine
