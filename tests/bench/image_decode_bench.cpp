// Decoding the start-up JPEGs (the splash background and a level picture)
// into RGBA textures, warm (file cached, memory reused by the allocator):
// Texture::Decode (libjpeg straight to RGBA) against SDL_image's RGB24
// decode plus the conversion to RGBA it replaced.

#include "engine/res/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kBackground = std::string(PUZZLE_GEN_ASSETS_DIR) + "/art/backgrounds/bg12.jpg";
const std::string kLevel = std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/1.jpg";

void Decode(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        std::string error;
        auto texture = engine::Texture::Decode(file, error);
        if (!texture)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(texture);
    }
}

void DecodeWithSdlImage(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        auto texture = engine::Texture::FromSurface(IMG_Load(file.c_str()));
        if (!texture)
            state.SkipWithError(IMG_GetError());
        benchmark::DoNotOptimize(texture);
    }
}

BENCHMARK_CAPTURE(Decode, Background, kBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeWithSdlImage, Background, kBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Level, kLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeWithSdlImage, Level, kLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
