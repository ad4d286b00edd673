// assetgen: draws the game's pictures, board layouts, UI art and sounds into
// the build tree. Same input, same bytes: nothing here reads the clock or an
// unseeded random source.
//
//   assetgen OUTDIR [NAME ...]   runs every generator, or only the named ones

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/assetgen/Generators.h"

namespace {

struct Generator {
    const char* name;
    bool (*run)(const std::string& outDir);
};

// Each generator writes below OUTDIR and returns false on any failure.
const Generator kGenerators[] = {
    { "pictures", &assetgen::GeneratePictures },
    { "layouts", &assetgen::GenerateLayouts },
    { "ui", &assetgen::GenerateUiArt },
    { "sounds", &assetgen::GenerateSounds },
    { "sheet", &assetgen::GenerateContactSheet }, // last: it shows what the others drew
};

bool Wanted(const char* name, int argc, char** argv)
{
    if (argc <= 2)
        return true;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen OUTDIR [GENERATOR ...]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const Generator& generator : kGenerators) {
        if (!Wanted(generator.name, argc, argv))
            continue;
        if (!generator.run(outDir)) {
            std::fprintf(stderr, "assetgen: %s failed\n", generator.name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
