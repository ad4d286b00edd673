#pragma once
// The generators of assetgen; each writes its files below the output folder.

#include <string>

namespace assetgen {

bool GenerateSounds(const std::string& outDir);     // sounds/*.wav

} // namespace assetgen
