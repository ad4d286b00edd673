// The "pictures" generator: the level pictures, the special series and the
// baby animals, as JPEG files under imgs/, and imgs/manifest.json that says
// what each one shows. Pictures are drawn by a pool of worker threads; each
// picture depends only on its own plan, so the bytes do not depend on the
// number of threads.

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Animals.h"
#include "tools/assetgen/Generators.h"
#include "tools/assetgen/JpegWriter.h"
#include "tools/assetgen/PicturePlan.h"
#include "tools/assetgen/PictureSize.h"
#include "tools/assetgen/Scenes.h"

namespace assetgen {
namespace {

constexpr int kJpegQuality = 90;

bool RenderPicture(const PicturePlan& plan, const std::string& folder)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (plan.animal >= 0)
        DrawAnimal(cr, plan.animal);
    else
        DrawScene(cr, plan.kind, plan.variant);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool ok = WriteJpeg(folder + "/" + plan.name + ".jpg", cairo_image_surface_get_data(surface),
        kPictureWidth, kPictureHeight, cairo_image_surface_get_stride(surface), kJpegQuality);
    cairo_surface_destroy(surface);
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write picture %s\n", plan.name.c_str());
    return ok;
}

// imgs/manifest.json: {"pictures": [{"name", "file", "level" | "series", "kind",
// "subjects": [...], "take"}, ...]} in the order of PlanPictures().
bool WriteManifest(const std::vector<PicturePlan>& plans, const std::string& folder)
{
    nlohmann::json pictures = nlohmann::json::array();
    for (const PicturePlan& plan : plans) {
        nlohmann::json entry = { { "name", plan.name }, { "file", "imgs/" + plan.name + ".jpg" } };
        if (plan.level > 0)
            entry["level"] = plan.level;
        else
            entry["series"] = plan.series;
        if (plan.animal >= 0) {
            entry["kind"] = "baby animal";
            entry["subjects"] = { AnimalName(plan.animal), AnimalSetting(plan.animal) };
        } else {
            const SceneInfo& info = DescribeScene(plan.kind);
            entry["kind"] = info.name;
            entry["subjects"] = info.subjects;
            entry["take"] = plan.variant.take;
        }
        pictures.push_back(entry);
    }
    std::ofstream out(folder + "/manifest.json", std::ios::binary);
    out << nlohmann::json { { "pictures", pictures } }.dump(1) << '\n';
    if (!out)
        std::fprintf(stderr, "assetgen: cannot write the picture manifest\n");
    return static_cast<bool>(out);
}

} // namespace

bool GeneratePictures(const std::string& outDir, unsigned threads)
{
    const std::string folder = outDir + "/imgs";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<PicturePlan> plans = PlanPictures();
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> ok { true };
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < plans.size(); i = next++) {
                if (!RenderPicture(plans[i], folder))
                    ok = false;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return WriteManifest(plans, folder) && ok;
}

} // namespace assetgen
