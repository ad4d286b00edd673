// The "pictures" generator: the level pictures, the special series and the
// baby animals, as JPEG files under imgs/. Pictures are drawn by a pool of
// worker threads; each picture depends only on its own name and seed, so the
// bytes do not depend on the number of threads.

#include <atomic>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/Animals.h"
#include "tools/assetgen/Generators.h"
#include "tools/assetgen/JpegWriter.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/Scenes.h"
#include "tools/assetgen/SpecialImages.h"

namespace assetgen {
namespace {

constexpr int kJpegQuality = 90;
constexpr double kFieldStrength = 1.0;

struct PictureJob {
    std::string name;
    std::uint64_t seed;
    std::function<void(cairo_t*)> draw;
};

// A smooth wash of colour over the whole scene, a different hue in each
// corner, laid on with soft light so the scene keeps its contrast: every
// region of the picture is tinted a little differently from every other, so
// even two patches of plain sky never match.
void DrawColourField(cairo_t* cr, std::uint64_t seed)
{
    const double hue = static_cast<double>(seed % 360);
    constexpr int kRows = 6;
    cairo_pattern_t* field = cairo_pattern_create_mesh();
    auto colour = [&](int row, int side) {
        // Each band boundary turns the hue on, left and right apart; light falls off downwards.
        return Hsv(hue + row * 72.0 + side * 140.0, 0.95, 1.0 - row * 0.04);
    };
    for (int row = 0; row < kRows; ++row) {
        const double y0 = kPictureHeight * row / static_cast<double>(kRows);
        const double y1 = kPictureHeight * (row + 1) / static_cast<double>(kRows);
        cairo_mesh_pattern_begin_patch(field);
        cairo_mesh_pattern_move_to(field, 0, y0);
        cairo_mesh_pattern_line_to(field, kPictureWidth, y0);
        cairo_mesh_pattern_line_to(field, kPictureWidth, y1);
        cairo_mesh_pattern_line_to(field, 0, y1);
        const Rgb corners[4] = { colour(row, 0), colour(row, 1), colour(row + 1, 1), colour(row + 1, 0) };
        for (int corner = 0; corner < 4; ++corner)
            cairo_mesh_pattern_set_corner_color_rgb(field, corner, corners[corner].r, corners[corner].g, corners[corner].b);
        cairo_mesh_pattern_end_patch(field);
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_set_source(cr, field);
    cairo_paint_with_alpha(cr, kFieldStrength);
    cairo_restore(cr);
    cairo_pattern_destroy(field);
}

SceneKind LevelScene(int number)
{
    // Stepping by a number prime to the kind count makes neighbouring levels differ.
    return static_cast<SceneKind>((number * 5) % kSceneKindCount);
}

SceneKind SeriesScene(int series, int index)
{
    switch (series) {
    case 1: return SceneKind::Meadow;
    case 2: return index % 2 ? SceneKind::Seaside : SceneKind::Underwater;
    case 3: return SceneKind::Sweets;
    case 4: return SceneKind::Space;
    case 5: {
        const SceneKind town[] = { SceneKind::Town, SceneKind::Castle, SceneKind::NightVillage, SceneKind::Town, SceneKind::Castle };
        return town[index % 5];
    }
    default: {
        const SceneKind seasons[] = { SceneKind::Meadow, SceneKind::Seaside, SceneKind::Autumn, SceneKind::Winter, SceneKind::Landscape };
        return seasons[index % 5];
    }
    }
}

std::vector<PictureJob> AllPictures()
{
    std::vector<PictureJob> jobs;
    for (int n = 1; n <= kLevelPictureCount; ++n) {
        const SceneKind kind = LevelScene(n);
        const std::uint64_t seed = 1000u + static_cast<std::uint64_t>(n) * 7919u;
        jobs.push_back({ std::to_string(n), seed, [kind, seed](cairo_t* cr) { DrawScene(cr, kind, seed); } });
    }
    for (std::size_t i = 0; i < kSpecialImageCount; ++i) {
        const int index = static_cast<int>(i);
        if (index < kAnimalCount) {
            jobs.push_back({ kSpecialImages[i], static_cast<std::uint64_t>(index) * 37u, [index](cairo_t* cr) { DrawAnimal(cr, index); } });
            continue;
        }
        const int series = 1 + (index - kAnimalCount) / 5;
        const int inSeries = (index - kAnimalCount) % 5;
        const SceneKind kind = SeriesScene(series, inSeries);
        const std::uint64_t seed = 500000u + static_cast<std::uint64_t>(index) * 104729u;
        jobs.push_back({ kSpecialImages[i], seed, [kind, seed](cairo_t* cr) { DrawScene(cr, kind, seed); } });
    }
    return jobs;
}

bool RenderPicture(const PictureJob& job, const std::string& folder)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    job.draw(cr);
    DrawColourField(cr, job.seed);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool ok = WriteJpeg(folder + "/" + job.name + ".jpg", cairo_image_surface_get_data(surface),
        kPictureWidth, kPictureHeight, cairo_image_surface_get_stride(surface), kJpegQuality);
    cairo_surface_destroy(surface);
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write picture %s\n", job.name.c_str());
    return ok;
}

} // namespace

bool GeneratePictures(const std::string& outDir)
{
    const std::string folder = outDir + "/imgs";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<PictureJob> jobs = AllPictures();
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> ok { true };
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                if (!RenderPicture(jobs[i], folder))
                    ok = false;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return ok;
}

} // namespace assetgen
