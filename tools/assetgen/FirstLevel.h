#pragma once
// The layout of the first level at normal difficulty (the first line of the
// level list). The tutorial deals it with pieces 0, 1, 6 and 7 already home,
// so its layout is built to leave at least two loose pieces in every group.

namespace assetgen {

inline constexpr const char* kFirstLevelLayout = "Pieces_8_D";

} // namespace assetgen
