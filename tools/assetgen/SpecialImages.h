#pragma once
// The special pictures, in the order of the rows of the special image table:
// row `_ID` = index + 1 has `_Res` = kSpecialImages[index], and the picture is
// "imgs/<name>.jpg". Series 0 (special levels 0-15) are the baby animals;
// series 1 to 6 (special levels 16-45) hold five pictures each.
// The table writer and the picture generator both read this list.

#include <cstddef>

namespace assetgen {

inline constexpr const char* kSpecialImages[] = {
    "dongwu1", "dongwu2", "dongwu3", "dongwu4", "dongwu5", "dongwu6", "dongwu7", "dongwu8",
    "dongwu9", "dongwu10", "dongwu11", "dongwu12", "dongwu13", "dongwu14", "dongwu15", "dongwu16",
    "huahui1", "huahui2", "huahui3", "huahui4", "huahui5",             // series 1: flowers
    "haiyang1", "haiyang2", "haiyang3", "haiyang4", "haiyang5",        // series 2: the sea
    "tiandian1", "tiandian2", "tiandian3", "tiandian4", "tiandian5",   // series 3: sweets
    "taikong1", "taikong2", "taikong3", "taikong4", "taikong5",        // series 4: space
    "xiaozhen1", "xiaozhen2", "xiaozhen3", "xiaozhen4", "xiaozhen5",   // series 5: little towns
    "sijie1", "sijie2", "sijie3", "sijie4", "sijie5",                  // series 6: the seasons
};
inline constexpr std::size_t kSpecialImageCount = sizeof(kSpecialImages) / sizeof(kSpecialImages[0]);

// The number of normal level pictures "imgs/1.jpg" .. "imgs/110.jpg".
inline constexpr int kLevelPictureCount = 110;

} // namespace assetgen
