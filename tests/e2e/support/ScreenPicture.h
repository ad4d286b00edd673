#pragma once
// ScreenPicture: a picture of the booted game for people to look at, written
// to <test output>/screens/e2e_<name>_<language>.png, with the checks a broken
// screen fails: a blank or nearly blank frame, texts with missing glyphs.

#include <memory>
#include <string>

namespace engine {
class Texture;
}
class TestDriver;

// A language the pictures are taken in.
struct PictureLanguage {
    const char* name; // the stored "lge"
    const char* tag;  // in the file names
};

class ScreenPicture {
public:
    // Writes the picture, checks it (gtest failures naming the file) and
    // returns the frame; null when it could not be drawn.
    static std::unique_ptr<engine::Texture> Take(TestDriver& game, const std::string& name,
                                                 const std::string& language);
};
