#pragma once
// The generators of assetgen; each writes its files below the output folder.

#include <string>

namespace assetgen {

// imgs/<n>.jpg, the special series and the baby animals (PictureGenerator.cpp).
bool GeneratePictures(const std::string& outDir);
// art/pieces/tuxing*.png, UI/PT@layouts.json, layouts/<Name>.json (LayoutGenerator.cpp).
bool GenerateLayouts(const std::string& outDir);

bool GenerateSounds(const std::string& outDir);     // sounds/*.wav
bool GenerateUiArt(const std::string& outDir);      // art/**.png, UI/PT@art.json, UI/UtilsPkg@art.json
bool GenerateContactSheet(const std::string& outDir); // contact_sheet.png (run last)

} // namespace assetgen
