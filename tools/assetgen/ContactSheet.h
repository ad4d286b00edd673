#pragma once
// The review sheet: every generated UI art image and a sample of the pictures
// on one PNG, OUTDIR/contact_sheet.png. Runs after the other generators.

#include <string>

namespace assetgen {

bool GenerateContactSheet(const std::string& outDir, unsigned threads);

} // namespace assetgen
