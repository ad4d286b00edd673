#include "engine/render/Renderer.h"

#include "engine/res/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
