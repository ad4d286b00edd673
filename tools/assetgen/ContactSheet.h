#pragma once
// The review sheets: every generated UI art image and the frames on the board
// in OUTDIR/contact_sheet.png, and every picture (the levels in order, then the
// special series, each labelled with what it shows) in
// OUTDIR/contact_sheet_pictures.jpg. Runs after the other generators.

#include <string>

namespace assetgen {

bool GenerateContactSheet(const std::string& outDir, unsigned threads);

} // namespace assetgen
