#pragma once
// Utf8: checks that bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).

#include <string_view>

class Utf8 {
public:
    static bool IsValid(std::string_view bytes);
};
