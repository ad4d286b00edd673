#pragma once
// The generators of assetgen; each writes its files below the output folder.
// `threads` is how many worker threads a generator that draws in parallel may
// use (at least one); the output does not depend on it.

#include <string>

namespace assetgen {

// imgs/<n>.jpg, the special series and the baby animals, imgs/manifest.json (PictureGenerator.cpp).
bool GeneratePictures(const std::string& outDir, unsigned threads);
// art/pieces/tuxing*.png, UI/PT@layouts.json, layouts/<Name>.json (LayoutGenerator.cpp).
bool GenerateLayouts(const std::string& outDir, unsigned threads);

bool GenerateSounds(const std::string& outDir, unsigned threads);       // sounds/*.wav
bool GenerateUiArt(const std::string& outDir, unsigned threads);        // art/**.png, UI/PT@art.json, UI/UtilsPkg@art.json
bool GenerateContactSheet(const std::string& outDir, unsigned threads); // contact_sheet.png, contact_sheet_pictures.jpg (run last)

} // namespace assetgen
