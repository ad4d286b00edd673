// assetgen: draws the game's pictures, board layouts, UI art and sounds into
// the build tree. Same input, same bytes: nothing here reads the clock or an
// unseeded random source, and the thread count changes only the speed.
//
//   assetgen [--threads N] OUTDIR [NAME ...]   runs every generator, or only the named ones

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tools/assetgen/Generators.h"

namespace {

struct Generator {
    const char* name;
    bool (*run)(const std::string& outDir, unsigned threads);
};

// Each generator writes below OUTDIR and returns false on any failure.
const Generator kGenerators[] = {
    { "pictures", &assetgen::GeneratePictures },
    { "layouts", &assetgen::GenerateLayouts },
    { "ui", &assetgen::GenerateUiArt },
    { "sounds", &assetgen::GenerateSounds },
    { "sheet", &assetgen::GenerateContactSheet }, // last: it shows what the others drew
};

bool Wanted(const char* name, int first, int argc, char** argv)
{
    if (argc <= first)
        return true;
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

int Usage()
{
    std::fprintf(stderr, "usage: assetgen [--threads N] OUTDIR [GENERATOR ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int arg = 1;
    unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    if (arg < argc && std::strcmp(argv[arg], "--threads") == 0) {
        if (arg + 1 >= argc)
            return Usage();
        const long wanted = std::strtol(argv[arg + 1], nullptr, 10);
        if (wanted < 1 || wanted > 256)
            return Usage();
        threads = static_cast<unsigned>(wanted);
        arg += 2;
    }
    if (arg >= argc)
        return Usage();
    const std::string outDir = argv[arg++];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const Generator& generator : kGenerators) {
        if (!Wanted(generator.name, arg, argc, argv))
            continue;
        if (!generator.run(outDir, threads)) {
            std::fprintf(stderr, "assetgen: %s failed\n", generator.name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
