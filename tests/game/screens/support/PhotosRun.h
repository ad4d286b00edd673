#pragma once
// PhotosRun: the play module's run (PlayRun) with the photos module, a data
// folder and a pictures folder of the test's own, a worker to import and make
// thumbnails on, and the pictures folder announced as the desktop does
// (XDG_CONFIG_HOME's user-dirs.dirs). Settle() runs frames until the
// importer and the open windows' thumbnails have nothing left to do.

#include "engine/core/TaskPool.h"
#include "game/platform/AppFolders.h"
#include "game/progress/PhotoAlbum.h"
#include "game/puzzle/support/PlayRun.h"
#include "game/screens/MyPhotosMgr.h"
#include "game/screens/MyPhotosWnd.h"
#include "game/screens/PhotoPickerWnd.h"
#include "support/TestPictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace photosrun {

using test_pictures::Rgb;

inline constexpr Rgb kSky { 70, 150, 230 };
inline constexpr Rgb kGrass { 60, 170, 70 };

// A camera's photo: sky over grass, stored on its side with EXIF orientation 6.
inline std::string SidewaysPhoto()
{
    const auto stored = test_pictures::Painted(400, 300, [](int x, int) { return x < 200 ? kSky : kGrass; });
    return test_pictures::Jpeg(*stored, 6);
}

inline std::filesystem::path FreshFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class PhotosRun : public playrun::PlayRun {
public:
    explicit PhotosRun(engine::TextRasterizer* text = nullptr, const std::string& name = "photos_run")
        : PlayRun(playrun::Tutorial::Off, text), folder(FreshFolder(name))
    {
        std::filesystem::create_directories(pictures);
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures.string() << "\"\n";
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        runtime.SetWorkers(&workers);
        photos = std::make_unique<MyPhotosMgr>();
        photos->Init();
        log->WatchAll<MessageId::OpenMyPhotosWnd, MessageId::StartLevel>();
    }
    ~PhotosRun() override
    {
        photos.reset();
        runtime.SetWorkers(nullptr);
        unsetenv("XDG_CONFIG_HOME");
    }

    PhotoAlbum& Album() { return photos->Album(); }
    MyPhotosWnd* Window() const { return photos->Window(); }

    // A file in the pictures folder.
    std::string Picture(const std::string& name, const std::string& bytes)
    {
        test_pictures::WriteFile(pictures / name, bytes);
        return (pictures / name).string();
    }

    // Frames (with the module's tick, which the test's host does not run)
    // until nothing is being imported or made (with the stepped clock each
    // lands in the frame after it was asked for); false after ten seconds.
    bool Settle()
    {
        for (int frame = 0; frame < 600; ++frame) {
            Frame(16);
            photos->Tick(16);
            const MyPhotosWnd* window = Window();
            const PhotoPickerWnd* picker = window ? window->Picker() : nullptr;
            const bool thumbnails = (window && window->Thumbnails().Pending() > 0) ||
                                    (picker && picker->IsOpen() && picker->Thumbnails().Pending() > 0);
            if (!photos->Importer().Busy() && !thumbnails) {
                Run(600); // the windows' transitions
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder;
    std::filesystem::path pictures = folder / "Pictures";
    AppFolders folders { folder.string(), (folder / "data").string() };
    engine::TaskPool workers { 1 };
    std::unique_ptr<MyPhotosMgr> photos;
};

} // namespace photosrun
