#pragma once
// Renders every UI art item to PNG and writes the package items files
// ("UI/PT@art.json", "UI/UtilsPkg@art.json") that name them.

#include <string>
#include <vector>

#include "tools/assetgen/UiArtItem.h"

namespace assetgen {

namespace uiart {
// Draws one item into a new ARGB surface (the caller destroys it).
cairo_surface_t* RenderArtItem(const ArtItem& item);
} // namespace uiart

bool GenerateUiArt(const std::string& outDir, unsigned threads);

} // namespace assetgen
