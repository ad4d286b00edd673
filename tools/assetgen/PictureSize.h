#pragma once
// The size of the picture area: every level picture, special picture and
// board layout uses it. One layout unit is one picture pixel.

namespace assetgen {

constexpr int kPictureWidth = 660;
constexpr int kPictureHeight = 901;

} // namespace assetgen
