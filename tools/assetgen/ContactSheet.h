#pragma once
// The review sheet: every generated UI art image, every picture (the levels in
// order, then the special series, each labelled with what it shows) and the
// frames on the board, on one PNG, OUTDIR/contact_sheet.png. Runs after the
// other generators.

#include <string>

namespace assetgen {

bool GenerateContactSheet(const std::string& outDir, unsigned threads);

} // namespace assetgen
