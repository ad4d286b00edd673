/*
 * Collects the art items of every catalogue, draws each one through its own callback on a fresh
 * surface, and saves it as PNG or JPEG. GenerateUiArt drives this: up to four threads take items
 * off one shared list, and once they have joined, the JSON lists that name the images are written,
 * one per package. The threads share only the read-only list, an index counter and a success flag.
 * A failed image does not stop the others, it only turns the final result false.
 */
#include "tools/assetgen/UiArt.h"

#include "tools/assetgen/JpegWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

namespace assetgen {

using namespace uiart;

namespace {

// Near-lossless for soft painted art; the encoder keeps full colour resolution.
constexpr int kJpegQuality = 94;

bool Opaque(cairo_surface_t* surface)
{
    // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, hence the shift by
    // 24. The stride counts bytes, so it is added before the cast. RenderArtItem has flushed the
    // surface by now.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if ((row[x] >> 24) != 0xFF)
                return false;
    }
    return true;
}

// A JPEG has no alpha: an item that is not opaque everywhere is refused.
bool WriteItemFile(const ArtItem& item, cairo_surface_t* surface, const std::string& path)
{
    if (!item.jpeg)
        return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!Opaque(surface)) {
        std::fprintf(stderr, "assetgen: %s has transparent pixels, it cannot be a JPEG\n", item.name.c_str());
        return false;
    }
    return WriteJpeg(path, cairo_image_surface_get_data(surface), item.width, item.height,
                     cairo_image_surface_get_stride(surface), kJpegQuality);
}

bool WriteItemsFiles(const std::string& outDir, const std::vector<ArtItem>& items)
{
    std::map<std::string, nlohmann::ordered_json> packages;
    for (const ArtItem& item : items) {
        nlohmann::ordered_json& pkg = packages[item.package];
        // Indexing the map creates a null value for a package seen for the first time; only then
        // is the header laid down.
        if (pkg.is_null())
            pkg = { { "name", item.package }, { "items", nlohmann::ordered_json::object() } };
        // One positive inset is enough for the object form with "nine"; otherwise the entry is
        // just the file path.
        const bool sliced = std::any_of(item.nine.begin(), item.nine.end(), [](int v) { return v > 0; });
        if (sliced)
            pkg["items"][item.name] = { { "file", item.file }, { "nine", item.nine } };
        else
            pkg["items"][item.name] = item.file;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir + "/UI", ec);
    bool ok = true;
    for (const auto& [name, pkg] : packages) {
        std::ofstream out(outDir + "/UI/" + name + "@art.json", std::ios::binary);
        out << pkg.dump(1) << "\n";
        ok = ok && static_cast<bool>(out);
    }
    return ok;
}

} // namespace

cairo_surface_t* uiart::RenderArtItem(const ArtItem& item)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.width, item.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    item.draw(cr, item.width, item.height);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before Opaque and WriteJpeg read it directly.
    cairo_surface_flush(surface);
    return surface;
}

bool GenerateUiArt(const std::string& outDir, unsigned threads)
{
    // Checked first, so a failure here leaves no files behind.
    if (!LanguageGlyphsCovered())
        return false;
    const std::vector<ArtItem> items = AllUiArt();
    // Items are independent: a few threads share the list; each file depends on its item only.
    std::atomic<size_t> next { 0 };
    std::atomic<bool> ok { true };
    auto worker = [&] {
        // Each fetch of next++ yields a different index, so no two threads draw the same item.
        for (size_t i = next++; i < items.size(); i = next++) {
            const ArtItem& item = items[i];
            const std::string path = outDir + "/" + item.file;
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            cairo_surface_t* surface = RenderArtItem(item);
            if (!WriteItemFile(item, surface, path)) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
                ok = false;
            }
            cairo_surface_destroy(surface);
        }
    };
    // 0 becomes one thread and 16 becomes four.
    const unsigned count = std::clamp(threads, 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < count; ++t)
        workers.emplace_back(worker);
    for (std::thread& t : workers)
        t.join();
    // The JSON call stands on the left so that it runs even after an image failed.
    return WriteItemsFiles(outDir, items) && ok;
}

std::vector<ArtItem> uiart::AllUiArt()
{
    std::vector<ArtItem> all;
    // This order is also the order of the entries within each package's JSON.
    for (auto* catalogue : { &WidgetArt, &IconArt, &ThemeArt, &LanguageArt, &BoardArt, &AdArt, &PhotoArt, &ServicesArt }) {
        std::vector<ArtItem> part = catalogue();
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return all;
}

} // namespace assetgen
