// sdl_texture_frames: the yardstick for a screen that moves. It opens a
// 450 x 800 window with an accelerated, vsynced renderer, as the game does,
// and presents one full-window texture per frame at 60 Hz (the game's own
// frame cap: a frame at least every 16 ms) until it is stopped, or for
// `--seconds N`. The least any animated screen must cost; startup_time --cpu
// measures it and the game alike.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    double seconds = -1.0; // until stopped
    if (argc == 3 && std::strcmp(argv[1], "--seconds") == 0)
        seconds = std::atof(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_texture_frames: no display (%s)\n", SDL_GetError());
        return 1;
    }
    constexpr int width = 450, height = 800;
    SDL_Window* window = SDL_CreateWindow("texture frames", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                    : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                        width, height)
                                    : nullptr;
    if (!texture) {
        std::fprintf(stderr, "sdl_texture_frames: no renderer (%s)\n", SDL_GetError());
        return 1;
    }
    // Noise, so nothing along the way can take a shortcut over plain colour.
    std::vector<std::uint32_t> pixels(width * height);
    std::uint32_t seed = 12345;
    for (std::uint32_t& pixel : pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = seed | 0xFF000000u;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    const std::uint64_t start = SDL_GetTicks64();
    std::uint64_t lastFrameEnd = start;
    for (bool running = true; running;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            running = running && event.type != SDL_QUIT;
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const std::uint64_t now = SDL_GetTicks64();
        if (now - lastFrameEnd < 16)
            SDL_Delay(static_cast<Uint32>(16 - (now - lastFrameEnd)));
        lastFrameEnd = SDL_GetTicks64();
        if (seconds >= 0 && static_cast<double>(lastFrameEnd - start) >= seconds * 1000.0)
            running = false;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
