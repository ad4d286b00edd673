#pragma once
// PictureImport: a picture from outside the game (a player's photo, a file
// dropped on the window) made ready to show in a box of a fixed size. In
// order, each step refusing what the next must not see:
//
//   1. the file's size on disk             Refusal::TooLargeFile
//   2. the first bytes: a JPEG or a PNG     Refusal::NotAPicture
//   3. the header's width and height        Refusal::TooManyPixels (or Damaged)
//   4. decoded at the smallest whole scale that still covers the box
//      (libjpeg at 1/2, 1/4, 1/8; a PNG averaged row by row), so a huge
//      picture never lies in memory at full size   Refusal::Damaged
//   5. turned upright by its EXIF orientation
//   6. cut to the box's proportions around the centre and scaled to it
//
// Nothing here keeps state: safe on worker threads.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture;

class PictureImport {
public:
    enum class Refusal {
        None,
        Unreadable,    // missing, a folder, or unreadable
        TooLargeFile,  // more bytes on disk than allowed
        NotAPicture,   // neither a JPEG nor a PNG
        TooManyPixels, // a side longer than allowed (or too large to decode)
        Damaged,       // a JPEG or PNG that does not decode (cut short, corrupt)
    };

    struct Limits {
        std::uint64_t maxFileBytes = 0;
        int maxSide = 0;   // the longest width or height accepted
        int boxWidth = 0;  // the size of the result
        int boxHeight = 0;
    };

    struct Result {
        std::unique_ptr<Texture> picture; // boxWidth x boxHeight when there is one
        Refusal refusal = Refusal::None;
        std::string detail; // the decoder's reason, for the log
    };

    static Result FromFile(const std::string& path, const Limits& limits);
    static Result FromBytes(const std::string& bytes, const Limits& limits);

    // The largest whole factor a `width` x `height` picture can shrink by
    // and still cover a `boxWidth` x `boxHeight` box (JPEGs: 1, 2, 4 or 8).
    static int ShrinkFor(int width, int height, int boxWidth, int boxHeight, bool jpeg);
};

} // namespace engine
