#pragma once
// MyPhotosMgr: the player's own photos. It keeps the run's album (loaded at
// Init), opens the "My photos" window, takes the pictures dropped on the
// game's window and imports them through its PhotoImporter, opening the
// window to say how each went. Its face is one message:
//   OpenMyPhotosWnd  -> none   the window opens (or comes to the top)
//
// The window's entry button will live beside the special series; for now the
// home screen carries one ("_PhotosBtn").

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/progress/PhotoAlbum.h"
#include "game/screens/PhotoImporter.h"

#include <memory>
#include <string>

class MyPhotosWnd;

class MyPhotosMgr final : public MessageModule, public IModule, public ITickable {
public:
    MyPhotosMgr();
    ~MyPhotosMgr() override;

    // Loads the album and starts taking dropped files.
    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    PhotoAlbum& Album() { return m_album; }
    const PhotoImporter& Importer() const { return m_importer; }
    MyPhotosWnd* Window() const { return m_window.get(); }

private:
    MyPhotosWnd& OpenWindow();
    void OnFileDropped(const std::string& path);
    void OnImported(PhotoImporter::Outcome outcome, int id);

    PhotoAlbum m_album;
    PhotoImporter m_importer;
    std::unique_ptr<MyPhotosWnd> m_window;
};
